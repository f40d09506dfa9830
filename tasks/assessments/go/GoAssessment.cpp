/*
 * Holds the trial steps that the go tasks share: dealing a deck, flashing a picture, taking the
 * tap and showing feedback. A subclass calls FlashStimulus, waits out its own response window, and
 * ends with Reward. The first only peeks at the stimulus and the last removes it, so each judged
 * trial needs exactly one Reward.
 */
#include "tasks/assessments/go/GoAssessment.h"

#include "core/catalogue/TaskConfig.h"
#include "platform/media/Assets.h"
#include "tasks/markers/MarkerStream.h"

namespace {
constexpr int SHUFFLE_SIZE = 30; ///< a block deals its deck several times, so that targets never bunch up
}

void GoAssessment::OnStart() {
    TimedAssessment::OnStart();
    stimImageUpper = Child("State/Game/StimUpper");
    stimImageLower = Child("State/Game/StimLower");
    smiley = FindChild(reward, "Smiley");
    twoSmileys = FindChild(reward, "TwoSmileys");
    frown = FindChild(reward, "Frown");
    Button(Child("State/Game/Response")).OnPress({this, &GoAssessment::DidTapScreen});
}

void GoAssessment::Deal(int targetTrials) {
    // Scales the block's share of targets to one deck: 60 targets in 180 trials give 60 * 30 / 180
    // = 10, beside 20 non-targets. Multiplying first matters, as 60 / 180 is 0 in integers. The
    // trial count must be set before this.
    const int targetsPerDeck = targetTrials * SHUFFLE_SIZE / trialCount;
    stimDice = Dice(isPracticing ? deck.GeneratePracticeStims(targetTrials, trialCount - targetTrials)
                                 : deck.GenerateBlockStims(targetsPerDeck, SHUFFLE_SIZE - targetsPerDeck));
}

void GoAssessment::HideTrialElements() {
    SetActive(false, {stimImageUpper, stimImageLower});
}

RoutineOf<bool> GoAssessment::FlashStimulus(double cueSeconds, double stimSeconds) {
    co_await ShowCue(cueSeconds);
    co_await EndOfFrame();
    if (pauseGame)
        co_return false;

    state = State::Stim;
    const GoDeck::Stim stim = stimDice.Peek();
    const Picture element = stim.field == GoDeck::StimField::UP ? stimImageUpper : stimImageLower;
    element.SetSprite(Assets::Url(pictures + '/' + stim.name));
    SetActive(element, true);
    co_await EndOfFrame();
    marker->Write(deck.CodeOf(stim));
    OpenResponses();
    co_await WaitForSecondsOrPause(stimSeconds);
    co_await EndOfFrame();
    if (pauseGame)
        co_return false;

    SetActive(element, false);
    co_await EndOfFrame();
    marker->Write(TaskConfig::LSL::EVENT_OFF);
    co_return true;
}

Routine GoAssessment::Reward(bool accurate, bool quick) {
    Judge(accurate, stimDice.Next().IsTarget());
    // Clears the faces of the last feedback, so that just one of the three shows. A wrong answer
    // gets the frown whatever `quick` says.
    SetActive(false, {cue, smiley, twoSmileys, frown});
    SetActive(true, {reward, !accurate ? frown : quick ? twoSmileys : smiley});
    co_await EndFeedback(accurate);
}

void GoAssessment::HandleResponseKeys() {
    if (IsSpaceOrReturnPressed())
        DidTapScreen();
}

void GoAssessment::DidTapScreen() {
    // The time changes only when the tap is accepted. Without one it still holds an earlier
    // trial's value, so check `didRespond` before relying on it.
    if (TakeResponse(TaskConfig::LSL::SINGLE_RESPONSE))
        responseTime = ResponseMilliseconds();
}
