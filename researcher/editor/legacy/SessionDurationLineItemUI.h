/*
 * Shows a run's two numbers and writes valid input back into `duration`. Input that fails the
 * check shows an error and leaves the last valid number in place, so `Duration` can differ from
 * the text on screen.
 */
#pragma once

#include "core/model/Training.h"
#include "platform/controls/Controls.h"
#include "platform/scene/Component.h"
#include "researcher/editor/parts/EditorHelpers.h"
#include "ui/inputs/QVInputField.h"

#include <cmath>

namespace ResearcherUI {

/// Edits a legacy run of sessions through its children "Sessions" and "Minutes". No scene uses it.
class SessionDurationLineItemUI : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    const Model::SessionDurationItem& Duration() const { return duration; }
    void SetDuration(Model::SessionDurationItem value) {
        duration = value;
        // Silent, so that showing the stored value doesn't count as typing.
        TextInput(Child("Sessions")).SetTextSilently(ToText(duration.sessions));
        TextInput(Child("Minutes")).SetTextSilently(ToText(duration.minutes));
    }

protected:
    void OnCreate() override {
        Bind("Sessions", duration.sessions);
        Bind("Minutes", duration.minutes);
    }

private:
    template <typename Number>
    void Bind(const QString& name, Number& number) {
        auto* field = ComponentAt<QVInputField>(this, name);
        // Holds a reference to a member of `duration`, so assigning a whole new `duration` keeps
        // the binding intact.
        const auto read = [field, &number](const QString& text) {
            const Number typed = QVariant(text).value<Number>();
            // Text that can't be converted becomes 0 and fails here just as "0" does. The second
            // test is for the minutes, where "inf" would pass as a positive number.
            if (typed <= 0 || !std::isfinite(typed))
                return field->ShowError("NotAValidNumber");
            field->HideErrorImmediate();
            number = typed;
        };
        field->Input().OnValueChanged({this, read});
    }

    Model::SessionDurationItem duration;
};

} // namespace ResearcherUI
