/*
 * Edits one reminder in place: its times as chips and its number of sessions as text. The row
 * hands the same item to both editors, which write each change straight into it, so there is no
 * separate step to collect the values. A new time comes from a dialog and rebuilds the chips; a
 * deleted one removes just its own chip.
 */
#include "researcher/editor/general/NotificationItemUI.h"

#include "platform/controls/Controls.h"
#include "researcher/editor/general/AddNotificationDialog.h"
#include "researcher/editor/parts/Capsule.h"
#include "researcher/editor/parts/EditorHelpers.h"

namespace ResearcherUI {

void NotificationTimesUI::OnCreate() {
    QVBehaviour::OnCreate();
    Button(Child("Add")).OnClick({this, &NotificationTimesUI::AskForTime});
}

void NotificationTimesUI::SetTimes(std::shared_ptr<Model::StringSet> value) {
    times = std::move(value);
    Render();
}

// Rebuilds the chips from the set, so a new time lands in its sorted place and a repeated one adds
// no chip: 20:00 and 08:00 plus another 08:00 show as 08:00, 20:00.
void NotificationTimesUI::Render() {
    ClearCapsules(Item());
    times->SortAndRemoveDuplicates();
    for (const QString& time : *times)
        AddNotification(time);
}

void NotificationTimesUI::AddNotification(const QString& time) {
    auto* chip = AddCapsule<NotificationsCapsule>(Item(), std::make_unique<NotificationItemAdapter>(time));
    chip->OnDelete = {this, [=, this](const auto& item) {
                          times->Remove(item.getItem());
                          Destroy(chip->Item());
                      }};
}

void NotificationTimesUI::AskForTime() {
    auto* dialog = GetComponent<AddNotificationDialog>(Find("AddNotificationDialog"));
    dialog->OnTapAdd = {this, [=, this](const QString& time) { HandleOnTapAddEvent(dialog, time); }};
    dialog->Show();
}

void NotificationTimesUI::HandleOnTapAddEvent(AddNotificationDialog* dialog, const QString& time) {
    times->Add(time);
    Render();
    dialog->Hide();
}

void NotificationSessionsUI::OnCreate() {
    QVBehaviour::OnCreate();
    input = GetComponent<QVInputField>(Item());
    input->Input().OnValueChanged({this, &NotificationSessionsUI::DidType});
}

void NotificationSessionsUI::SetNotificationItem(std::shared_ptr<Model::NotificationItem> item) {
    notificationItem = std::move(item);
    input->Input().SetTextSilently(ToText(notificationItem->numberOfSessions));
}

void NotificationSessionsUI::DidType(const QString& text) {
    input->HideErrorImmediate();
    const auto sessions = WholeNumber(text);
    if (!sessions)
        return;
    // Stored before it is judged, so "0" ends up in the item along with the error. Text that is no
    // whole number never gets here and leaves the stored number as it was.
    notificationItem->numberOfSessions = *sessions;
    if (*sessions <= 0)
        input->ShowError("InvalidNotificationsSessionsValue");
}

void NotificationItemUI::OnCreate() {
    QVBehaviour::OnCreate();
    Button(Child("Delete")).OnClick({this, [this] { OnDelete(); }});
}

void NotificationItemUI::SetNotificationItem(const std::shared_ptr<Model::NotificationItem>& item) {
    // The braces build an aliasing `shared_ptr`: it points at the item's times but owns the whole
    // item, so the set stays alive for as long as the chips hold it.
    ComponentAt<NotificationTimesUI>(this, "Times")->SetTimes({item, &item->notificationTimes});
    ComponentAt<NotificationSessionsUI>(this, "Sessions")->SetNotificationItem(item);
}

} // namespace ResearcherUI
