#pragma once

#include "core/model/NotificationItem.h"
#include "core/model/StringSet.h"
#include "researcher/editor/general/AddNotificationDialog.h"
#include "researcher/editor/parts/EditorHelpers.h"
#include "researcher/editor/parts/InputDialog.h"
#include "ui/forms/FormCheck.h"
#include "ui/inputs/QVInputField.h"

namespace ResearcherUI {

/// Asks for a whole reminder at once: times with commas between them, and a number of sessions in the field
/// "Sessions". No scene uses it.
class AddNotificationItemDialog : public InputDialog {
    Q_OBJECT
    QML_ELEMENT
public:
    Callback<const Model::NotificationItem&> OnTapAdd;

private:
    void DidTapOk() override {
        auto* sessionsField = ComponentAt<QVInputField>(this, "DialogBg/Panel/Sessions");
        const int sessions = WholeNumber(sessionsField->Text()).value_or(0);
        Model::StringSet times;
        for (const QString& time : Normalize().split(','))
            times.Add(time.trimmed());

        FormCheck check;
        check.Expect(sessionsField, sessions > 0, "InvalidSessionNumberFormat");
        check.Expect(inputField, std::ranges::all_of(times, AddNotificationDialog::IsValid),
                     "InvalidTimeFormat");
        if (check.Finish())
            OnTapAdd({times, sessions});
    }
};

} // namespace ResearcherUI
