#pragma once

#include "tasks/base/SurveyTraining.h"

class MindLogPageStackValidator;

/// The daily questionnaire. It writes no markers: its data are one answers file for each visit.
class MindLog : public SurveyTraining {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int variant MEMBER variant)
public:
    QString GameName() const override { return variant == 1 ? "MindLog" : "MindLogI"; }

private:
    BlockCodes Codes() const override;
    void OnStart() override;
    void SetupBlock() override;
    void EndBlock();
    bool WriteAnswers();
    Routine Close();

    int variant = 1;
    MindLogPageStackValidator* survey = nullptr;
};
