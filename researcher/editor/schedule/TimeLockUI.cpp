/*
 * Copies the two fields of a time lock into the model on each edit, checking their range on the
 * way. `SetTimelock` must come before any typing, since the handlers write to that object.
 */
#include "researcher/editor/schedule/TimeLockUI.h"

#include "researcher/editor/parts/EditorHelpers.h"

namespace ResearcherUI {

void TimeLockUI::OnCreate() {
    QVBehaviour::OnCreate();
    hours = Child("Hours");
    minutes = Child("Minutes");
    hours.OnValueChanged({this, [this](const QString& text) {
                              // The upper limit is the largest `int`, so among readable numbers
                              // only negative ones are flagged.
                              timelock->hours = Read(text, INT_MAX, "TimeLockHoursValueNotInRange");
                          }});
    minutes.OnValueChanged({this, [this](const QString& text) {
                                timelock->minutes = Read(text, 59, "TimeLockMinutesValueNotInRange");
                            }});
}

void TimeLockUI::SetTimelock(std::shared_ptr<Model::TimeLock> value) {
    timelock = std::move(value);
    // Filled silently, so that showing stored values does not run the handlers above.
    hours.SetTextSilently(ToText(timelock->hours));
    minutes.SetTextSilently(ToText(timelock->minutes));
}

int TimeLockUI::Read(const QString& text, int highest, const QString& errorKey) {
    const auto number = WholeNumber(text);
    if (number && *number >= 0 && *number <= highest)
        errorPanel->Hide();
    else
        errorPanel->ShowMessage(errorKey);
    // For minutes, "75" is flagged yet returned as 75, while "abc" is flagged and becomes 0.
    return number.value_or(0);
}

} // namespace ResearcherUI
