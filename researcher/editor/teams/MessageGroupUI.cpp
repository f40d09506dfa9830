/*
 * Edits the members of one team, checks new ones and takes changes back when saving fails. Typed
 * text passes through ValidIds and NotInGroups to the backend, whose answer AddThoseThatExist
 * applies; on the way refused ids are gathered as messages, which ShowOutcome gives to the dialog.
 * The model is changed first and the change announced afterwards, and TrackSave then compares the
 * team with savedPids, the members last accepted.
 */
#include "researcher/editor/teams/MessageGroupUI.h"

#include "core/api/Participants.h"
#include "core/model/Participant.h"
#include "core/util/SemiNumericComparer.h"
#include "platform/controls/Controls.h"
#include "platform/text/Localization.h"
#include "researcher/editor/parts/Capsule.h"
#include "researcher/editor/parts/EditorHelpers.h"
#include "researcher/editor/teams/AddParticipantsToGroupDialog.h"

namespace ResearcherUI {

namespace {

/// Adds a line about `ids`, if there are any.
void Complain(QStringList& messages, const QString& key, const QStringList& ids, const QString& end = {}) {
    if (!ids.isEmpty())
        messages << Localization::Get().Text(key) + ids.join(',') + end;
}

} // namespace

void MessageGroupUI::OnCreate() {
    LazyRow::OnCreate();
    addDialog = GetComponent<AddParticipantsToGroupDialog>(Find("AddParticipantsToGroupDialog"));
}

void MessageGroupUI::SetContext(std::shared_ptr<Model::MessageGroup> team, const StudyUIContext& value) {
    messageGroup = std::move(team);
    context = value;
    // The members a team arrives with count as accepted, so that even a first failed save has
    // something to return to.
    savedPids = messageGroup->pids;
    Render();
}

void MessageGroupUI::SetupComponents() {
    items = Child("Items");
    Button(Child("Header/Delete")).OnClick({this, [this] { OnDelete(); }});
    Button(Child("Items/Add Item")).OnClick({this, [this] {
                                                 addDialog->SetStudySites(context.SiteNames());
                                                 addDialog->ShowFor(this);
                                             }});
    // Works on a copy, as replace and remove change the string they are called on and the team's
    // id must stay intact.
    Label(Child("Header/Created")).SetArguments({QString(messageGroup->gid).replace('T', ' ').remove('Z')});
    // A Render before the row was built stopped short of the chips, so they are drawn now.
    Render();
}

void MessageGroupUI::Render() {
    // An unbuilt row's box is sized for its members; its chips wait for the row.
    Handle(Item()).Set("memberCount", int(messageGroup->pids.Count()));
    if (!IsBuilt())
        return;
    // Render also runs on a row that already has chips, after an addition or a failed save.
    ClearCapsules(items);
    QStringList pids = messageGroup->pids.values;
    // Compares the part before the @, which is site and number; the study id behind it plays no
    // part in the order.
    std::ranges::sort(pids, SemiNumericComparer(), [](const QString& pid) { return pid.section('@', 0, 0); });
    for (const QString& pid : pids)
        AddItem(pid);
}

void MessageGroupUI::AddItem(const QString& pid) {
    auto* chip = AddCapsule<ParticipantCapsule>(items, std::make_unique<GenericCapsuleItem>(pid));
    // The callback comes last because it starts the save, which must already find the member gone.
    chip->OnDelete = {this, [=, this](const auto& item) {
                          messageGroup->pids.Remove(item.getItem());
                          Destroy(chip->Item());
                          OnDeleteItem();
                      }};
}

Callback<const Failure&> MessageGroupUI::TrackSave() {
    ++savesInFlight;
    // Keeps the members as sent, since the team may change again before the answer. Say A is
    // saved, then B and C are added one after the other: if the save of A, B succeeds and that of
    // A, B, C fails, the team goes back to A, B.
    return {this, [this, sent = messageGroup->pids](const Failure& error) {
                if (!error)
                    savedPids = sent;
                else if (addDialog->IsOpenFor(this))
                    addDialog->ShowFailure(error->message, error->messageParams);
                // Waits for the last open save, because an earlier failure must not undo changes
                // that a later save may still get accepted.
                if (--savesInFlight == 0 && messageGroup->pids.values != savedPids.values) {
                    messageGroup->pids = savedPids;
                    Render();
                }
            }};
}

void MessageGroupUI::AddParticipantsFromInputString(const QString& site, const QString& text,
                                                    bool closeOnSuccess) {
    QStringList messages;
    const QStringList asked = NotInGroups(ValidIds(text.split(','), messages), site, messages);
    // Every entry dropped so far has left a message, so this ends as a failure, without asking the
    // backend.
    if (asked.isEmpty())
        return ShowOutcome(messages, closeOnSuccess);
    // An error is shown in the dialog while it is open for this team and reported through the
    // context otherwise, so it is not lost.
    const auto answered = [=, this](const Failure& error, const Json& answer) {
        if (!error)
            AddThoseThatExist(asked, Model::Participant::ParseExistResponse(answer), messages,
                              closeOnSuccess);
        else if (addDialog->IsOpenFor(this))
            ShowOutcome(messages.isEmpty() ? QStringList{error->ToString()} : messages, false);
        else
            context.Report(*error);
    };
    context.papi->Exist(asked.join(','), {this, answered});
}

// Splits the entries without stopping at a bad one: "7,x,12" keeps 7 and 12 and complains about x.
QStringList MessageGroupUI::ValidIds(const QStringList& entries, QStringList& messages) {
    QStringList valid, invalid;
    for (const QString& entry : entries)
        (WholeNumber(entry) ? valid : invalid) << entry.trimmed();
    Complain(messages, "Invalid ID format: ", invalid);
    return valid;
}

QStringList MessageGroupUI::NotInGroups(const QStringList& entries, const QString& site,
                                        QStringList& messages) const {
    QStringList free, taken;
    for (const QString& entry : entries) {
        // Builds the full id: site S, entry 7 and study abc give S7@abc.
        const QString pid = site + entry + '@' + context.study->sid;
        (IsPidInAnyGroup(pid) ? taken : free) << pid;
    }
    Complain(messages, "IDs already in a group: ", taken);
    return free;
}

void MessageGroupUI::AddThoseThatExist(QStringList asked, const QStringList& existing, QStringList messages,
                                       bool closeOnSuccess) {
    QStringList taken; // by another team, while the backend was being asked
    for (const QString& pid : existing) {
        // What is left after the loop is unknown to the backend. removeAll also covers repeats, as
        // "7,7" puts the same id into the list twice.
        asked.removeAll(pid);
        // Asked a second time, since the first check was made before the request. An id that is
        // already in this very team is passed over without complaint.
        if (!IsPidInAnyGroup(pid))
            messageGroup->pids.Add(pid);
        else if (!messageGroup->pids.values.contains(pid))
            taken << pid;
    }
    Complain(messages, "IDs already in a group: ", taken);
    Complain(messages, "Non-existent IDs: ", asked, ".");
    ShowOutcome(messages, closeOnSuccess);
    // Refused ids do not hold back the others: those that passed are drawn and saved even when
    // messages were shown.
    if (!existing.isEmpty()) {
        Render();
        OnAddItem();
    }
}

void MessageGroupUI::ShowOutcome(const QStringList& messages, bool closeOnSuccess) {
    // All teams share the dialog, so by now it may be closed or belong to another one.
    if (!addDialog->IsOpenFor(this))
        return;
    // Any message counts as failure and keeps the dialog open, whatever closeOnSuccess says, so
    // that it can be read.
    if (!messages.isEmpty())
        return addDialog->ShowFailure(messages.join('\n'));
    addDialog->ShowSuccess();
    if (closeOnSuccess)
        addDialog->Close();
}

} // namespace ResearcherUI
