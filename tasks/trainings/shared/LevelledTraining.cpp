/*
 * Holds the mechanics of a training played in rounds: the level, the good rounds counted towards
 * the next one, two timers and the progress screen. CountRound changes the level and the counts
 * that SaveRound stores, so a round has to be counted before it is saved. The session's time
 * decides, in SaveRound, whether a record is written and, in DidTapPerformanceOk, whether another
 * round is set up.
 */
#include "tasks/trainings/shared/LevelledTraining.h"

#include "core/base/Fade.h"
#include "tasks/kit/BreathePerformance.h"
#include "tasks/markers/MarkerStream.h"
#include "ui/progress/ProgressBar.h"

void LevelledTraining::OnStart() {
    QVTraining::OnStart();
    secondsPerSession = SecondsPerSession();
    blockProgressBar = GetComponent<ProgressBar>(Child("State/Game/BlockProgressPanel/ProgressBar"));
    closingText = Child("State/Performance/Text");
    SetupProgressBar();
}

void LevelledTraining::LoadLevel(int playerCount) {
    level = std::clamp(TaskTracker().level, 1, MAX_LEVEL);
    playsAtThisLevel = 1;
    // Needs at least one player, because the next line writes to the first entry.
    greaterThan80PercentAtThisLevel.fill(0, playerCount);
    greaterThan80PercentAtThisLevel.first() = std::max(0, TaskTracker().greaterThan80AtThisLevel);
}

bool LevelledTraining::CountRound(bool isGood) {
    ++playsAtThisLevel;
    if (!isGood)
        return false;
    for (int& goodRounds : greaterThan80PercentAtThisLevel)
        ++goodRounds;
    // The lowest count decides. From 2 carried over and 0, one good round gives 3 and 1, which is
    // not enough; two more give 5 and 3, and the level rises.
    const bool hasWon =
        level < MAX_LEVEL && std::ranges::min(greaterThan80PercentAtThisLevel) >= LEVEL_UP_AFTER;
    if (hasWon)
        LevelUp();
    return hasWon;
}

void LevelledTraining::LevelUp() {
    ++level;
    playsAtThisLevel = 1;
    greaterThan80PercentAtThisLevel.fill(0);
}

void LevelledTraining::BeginPlay(int startCode) {
    pauseGame = false;
    marker->Write(startCode == LslCodeStart() ? LSLCodeStartWithLevel() : startCode);
    gameTimer.StartTimer();
    blockTimer.StartTimer();
}

void LevelledTraining::PausePlay() {
    blockTimer.StopTimer();
    gameTimer.Commit();
    StartRoutine(PauseGame());
}

void LevelledTraining::SaveRound() {
    if (!IsTimeUp()) {
        ReportLostData();
        return;
    }
    auto record = NewBlockEndRecord(1);
    record.level = level;
    record.greaterThan80PercentAtThisLevel = greaterThan80PercentAtThisLevel.first();
    if (greaterThan80PercentAtThisLevel.size() > 1)
        record.greaterThan80PercentAtThisLevelSecondaryPlayers = greaterThan80PercentAtThisLevel.mid(1);
    SaveBlockEndRecord(record);
}

void LevelledTraining::TransitionToProgressReport(int shownLevel, const QList<Gauge>& gauges) {
    state = State::ProgressReport;
    // Both callbacks hold copies of the gauges, so they do not depend on the caller's list
    // outliving the fade.
    const auto showPanel = [this, gauges] {
        ShowPanel(performancePanel);
        for (const Gauge& gauge : gauges)
            gauge.panel->Reset();
    };
    fadeTransitionManager->FadeTransition(showPanel, [shownLevel, gauges] {
        for (const Gauge& gauge : gauges) {
            gauge.panel->SetLevel(shownLevel);
            gauge.panel->SetFocus(gauge.focus);
        }
    });
}

void LevelledTraining::DidTapPerformanceOk() {
    if (state != State::ProgressReport)
        return;
    if (IsTimeUp()) {
        FadeToStart();
        return;
    }
    // Set before the fade, so that a second tap fails the check above and the round is set up
    // once.
    state = State::FadeToStart;
    fadeTransitionManager->FadeIn([this] { SetupBlock(); });
}
