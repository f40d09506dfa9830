/*
 * Shows the questionnaire and saves its answers. The page validator calls EndBlock once the pages
 * are complete; the answers file is written first, and the survey closes and the block's record is
 * saved only if that worked.
 */
#include "tasks/trainings/mindlog/MindLog.h"

#include "core/catalogue/MindLogConfig.h"
#include "core/catalogue/MindLogIConfig.h"
#include "core/model/ParticipantProgressBlockEndItem.h"
#include "core/sync/LocalData.h"
#include "tasks/trainings/mindlog/MindLogPageStackValidator.h"

// GameName makes the same choice by variant, and the two have to agree.
BlockCodes MindLog::Codes() const {
    return variant == 1 ? BlockCodes::Of<MindLogConfig>() : BlockCodes::Of<MindLogIConfig>();
}

void MindLog::OnStart() {
    SurveyTraining::OnStart();
    survey = GetComponent<MindLogPageStackValidator>(surveyPanel);
    survey->OnSurveyComplete = {this, &MindLog::EndBlock};
    SetupBlock();
}

void MindLog::SetupBlock() {
    if (BeginBlockSetup())
        ShowSurvey();
}

void MindLog::EndBlock() {
    if (!WriteAnswers()) {
        // The answers are still on the screen, so Done can be tried again.
        dataWasLost = true;
        ReportLostData();
        // The validator turned Done off before it called here.
        survey->done.SetInteractable(true);
        return;
    }
    CloseSurvey();
    SaveBlockEndRecord(NewBlockEndRecord(1));
    StartRoutine(Close());
}

bool MindLog::WriteAnswers() {
    const auto run = Run();
    // TryLocalData yields a value on failure, hence the negation.
    return !TryLocalData([&] { survey->dataPoints->WriteToCSV(run.pid, run.sessionNumber, run.gameName); });
}

Routine MindLog::Close() {
    co_await Confirm();
    co_await Leave();
}
