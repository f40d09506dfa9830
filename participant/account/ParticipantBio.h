#pragma once

#include "ui/forms/QVForm.h"

class QVActionButton;
class QVInputField;

namespace ParticipantUI {

/// The participant's personal details. They stay on the device until the next upload.
class ParticipantBio : public QVForm {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto FormName = "ParticipantBio";

protected:
    void OnCreate() override;
    void AfterChildrenStart() override;

private:
    void SetupComponents();
    /// The save action.
    void DidTapLogin();
    bool CheckValues();
    void Save();

    QVInputField *firstName = nullptr, *lastName = nullptr, *dob = nullptr;
    QVInputField *email = nullptr, *phone = nullptr;
    QVActionButton* submit = nullptr;
};

} // namespace ParticipantUI
