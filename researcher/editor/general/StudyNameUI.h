#pragma once

#include "core/api/APIDelegate.h"
#include "core/base/APIBehaviour.h"
#include "ui/inputs/QVInputField.h"
#include "ui/progress/MicroOpProgressSpinner.h"

namespace ResearcherUI {

/// The study id's field. While an id is typed, it asks the backend whether that id is free.
class StudyNameUI : public APIBehaviour {
    Q_OBJECT
    QML_ELEMENT
public:
    enum class Result { OK, BLANK, INVALID, DUPLICATE, SERVER_EXCEPTION, TOO_LONG };

    QString Text() const { return input->Text(); }
    /// Shows the id for good: nothing is checked or reported from now on.
    void SetFinalText(const QString& text);
    bool Interactable() const { return input->IsInteractable(); }
    /// Read-only, the field keeps its focus underline.
    void SetInteractable(bool value);
    void ShowFocus() { input->ShowFocus(); }
    void HideFocus() { input->HideFocus(); }

    Callback<const QString&> OnValueChanged;
    Callback<Result> OnValueValidationResult;

protected:
    void OnCreate() override;

private:
    void InputOnValueChangedListener(const QString& text);
    void DidCheck(const Failure& error, const Json& answer);

    QVInputField* input = nullptr;
    MicroOpProgressSpinner* progress = nullptr;
    QMetaObject::Connection changes;
};

} // namespace ResearcherUI
