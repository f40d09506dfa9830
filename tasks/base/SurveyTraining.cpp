/*
 * Runs a training that consists of questions on one panel. `ShowSurvey` opens it, `CloseSurvey`
 * shuts off Home, and `Confirm` and `Leave` then thank the participant, report lost data and go
 * back.
 */
#include "tasks/base/SurveyTraining.h"

#include "core/base/Fade.h"
#include "ui/toasts/Toast.h"

void SurveyTraining::OnStart() {
    QVTraining::OnStart();
    // Left true, it would make `FadeToStart` return to block 0.
    isPracticing = false;
    surveyPanel = Child("State/Survey");
    toast = GetComponent<Toast>(Child("Toast"));
    home = FindChild(surveyPanel, "Home");
    home.OnClick({this, [this] {
                      surveyPanel->setEnabled(false); // the cover stops taps, but not keys
                      DidTapHome();
                  }});
}

Routine SurveyTraining::StartGame(int) {
    // There is no trial to run; the `co_await` is what makes this body a coroutine.
    co_await NextFrame();
}

void SurveyTraining::ShowSurvey(std::function<void()> uncovered) {
    ShowPanel(surveyPanel);
    state = State::Survey;
    fadeTransitionManager->FadeOut(std::move(uncovered));
}

void SurveyTraining::CloseSurvey() {
    state = State::BlockEnd;
    home.SetInteractable(false);
}

Routine SurveyTraining::Confirm() {
    if (!dataWasLost && !IsReportingLostData())
        toast->Show(TOAST_SECONDS);
    co_await WaitForSeconds(1);
}

Routine SurveyTraining::Leave() {
    // Over the Lab Streaming Layer the last markers reach the writers a step later.
    co_await NextFrame();
    ReportLostData();
    if (IsReportingLostData())
        co_await WaitUntil([this] { return !IsReportingLostData(); });
    // `FadeToStart` may call `EndGame` once more from its callback; that inner call finds the
    // state already set and returns.
    EndGame();
}
