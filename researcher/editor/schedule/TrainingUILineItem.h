#pragma once

#include "core/model/Training.h"
#include "platform/scene/Component.h"
#include "ui/inputs/QVInputField.h"

namespace ResearcherUI {

/// One training of a session, with its minutes if it takes any.
class TrainingUILineItem : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    void SetTraining(std::shared_ptr<Model::Training> value);
    /// Gives the keyboard to the minutes, if there are any to enter.
    void AskForMinutes();

    Callback<> OnDelete;

protected:
    void OnCreate() override;

private:
    void DidTypeMinutes(const QString& text);

    QVInputField* minutesText = nullptr;
    std::shared_ptr<Model::Training> training;
};

} // namespace ResearcherUI
