/*
 * Declares the form on which a participant sets a display name; QML supplies its visible parts,
 * and OnStart its participant.
 */
#pragma once

#include "ui/forms/QVForm.h"
#include "ui/inputs/QVInputField.h"
#include "ui/progress/QVActionButton.h"

namespace Model {
struct Participant;
}

/// The name under which the participant's team sees them. It can be changed only while online.
class ParticipantSettings : public QVForm {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* displayNameText MEMBER displayNameText)
    Q_PROPERTY(QVInputField* displayNameInput MEMBER displayNameInput)
    Q_PROPERTY(MicroOpProgressSpinner* displayNameInputSpinner MEMBER displayNameInputSpinner)
    Q_PROPERTY(QVActionButton* saveButton MEMBER saveButton)

protected:
    void OnStart() override;
    void AfterChildrenStart() override;

private:
    void SetupDisplayNameInput();
    void ValidateInput();
    // The name must already match the pattern in ValidateInput, and is not checked again.
    void Register(const QString& name);
    void Refuse(const QString& key);
    void SetState(ProgressState state);
    void SaveInputAndMoveToNextScene();

    // Filled in through the properties above, and used without a null check.
    QQuickItem* displayNameText = nullptr;
    QVInputField* displayNameInput = nullptr;
    MicroOpProgressSpinner* displayNameInputSpinner = nullptr;
    QVActionButton* saveButton = nullptr;
    // Null until OnStart, and still null after it when nobody is logged in.
    std::shared_ptr<Model::Participant> participant;
};
