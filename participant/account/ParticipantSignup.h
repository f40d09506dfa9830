#pragma once

#include "core/api/APIDelegate.h"
#include "ui/forms/QVForm.h"

class QVActionButton;
class QVInputField;

namespace ParticipantUI {

/// Signs up to a study, and hands over the new participant id. It logs nobody in.
class ParticipantSignup : public QVForm {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto SceneName = "ParticipantSignup";

    Q_INVOKABLE void DidTapSuccessOk();
    static void TestClipboardCopy();

protected:
    void OnCreate() override;
    void AfterChildrenStart() override;

private:
    void SetupComponents();
    void DidTapSubmit();
    bool CheckInput();
    void DidSignUp(const Failure& error, const Json& answer);

    QVInputField* studyName = nullptr;
    QVInputField* password = nullptr;
    QVInputField* confirmPassword = nullptr;
    Dialog* successDialog = nullptr;
    QVActionButton* submit = nullptr;
};

} // namespace ParticipantUI
