/*
 * Plays nature sounds one after another and judges each trial by whether the participant tapped.
 * StartGame alternates PlaySound and JudgeTrial until the round is complete, the time is up or a
 * pause is asked for. `state` decides when taps count, and DidTapScreen only notes them in
 * `didTap` for JudgeTrial to read. A finished round passes through EndLevel and EndBlock, while
 * one cut short by a pause goes to PausePlay.
 */
#include "tasks/trainings/relax/Relax.h"

#include "core/base/ExtensionMethods.h"
#include "core/catalogue/RelaxConfig.h"
#include "core/catalogue/TaskConfig.h"
#include "platform/media/Assets.h"
#include "tasks/kit/AudioFade.h"
#include "tasks/kit/BreathePerformance.h"
#include "tasks/markers/MarkerStream.h"
#include "tasks/trainings/relax/RelaxSummary.h"
#include "ui/progress/ProgressBar.h"

using LSL = TaskConfig::LSL;
using WaitFor = TaskConfig::WaitFor;

namespace {
constexpr int CLIP_SECONDS_PER_LEVEL = 4;
}

BlockCodes Relax::Codes() const {
    return BlockCodes::Of<RelaxConfig>();
}

void Relax::OnStart() {
    LevelledTraining::OnStart();
    rewardImage = Child("State/Game/Reward");
    responsePanel = Child("State/Game/Response");
    visualizer = Child("State/Game/Visualizer");
    visualizerOutline = Child("State/Game/VisualizerOutline");
    breathePerformance = GetComponent<BreathePerformance>(Child("State/Performance/BreathePerformance"));
    natureSounds = Dice<QString>(natureEntries);
    AddWriter<Reporting::TrialSummary::Relax>();
    // The level has to be loaded before SetupBlock, which derives the clip length from it.
    LoadLevel(1);
    SetupBlock();
    StartRoutine(LoadSounds());
}

// While the instructions are being read, a clip at a time, so that neither the scene nor a trial waits.
Routine Relax::LoadSounds() {
    co_await WaitForSeconds(ExtensionMethods::FADE_SECONDS);
    for (const QString& sound : std::as_const(natureEntries)) {
        // Gives a frame back before each preload, which spreads the work over several frames.
        co_await NextFrame();
        audioSource->Preload({sound});
    }
}

void Relax::SetupBlock() {
    if (!BeginBlockSetup())
        return;
    // Level 1 gives clips of 4 seconds, level 3 clips of 12.
    clipDuration = CLIP_SECONDS_PER_LEVEL * level;
    responses.clear();
    blockProgressBar->SetProgress(0);
    // The exchange returns the old flag, so the first block shows the practice text and later
    // blocks the other one.
    instructionText.SetKey(std::exchange(didShowFullInstruction, true) ? "RelaxInstructions"
                                                                       : "RelaxPracticeInstructions");
    emit roundPrepared();
    ShowStartScreen();
}

void Relax::InitGame() {
    audioSource->Preload(natureEntries); // what a very quick start has left over
    ShowPanel(gameStatePanel);
    SetActive(false, {visualizerOutline, rewardImage, responsePanel, visualizer});
}

void Relax::OnFrame() {
    LevelledTraining::OnFrame();
    if (IsSpaceOrReturnPressed())
        DidTapScreen();
}

void Relax::DidTapScreen() {
    // The state stays at Input after a tap, so further taps in the same trial also write markers,
    // yet the trial still counts as one Tap.
    if (state != State::Input)
        return;
    marker->Write(LSL::SINGLE_RESPONSE);
    SetActive(responsePanel, false);
    didTap = true;
}

Routine Relax::StartGame(int startCode) {
    audioSource->Stop();
    BeginPlay(startCode);
    do {
        co_await PlaySound();
        co_await JudgeTrial();
    } while (!IsBlockComplete() && !IsTimeUp() && !pauseGame);

    // A finished round is shown even when its last trial has asked for a pause.
    const bool finishedRound = IsBlockComplete();
    // The result was taken before EndLevel clears the block timer, and it is needed again after
    // the wait.
    if (finishedRound)
        EndLevel();
    co_await WaitForSecondsOrPause(REWARD_DURATION);
    // When time runs out in an unfinished round, the block ends without EndLevel, so that round is
    // not counted.
    if (finishedRound || IsTimeUp())
        EndBlock();
    else
        PausePlay();
}

// A pause ends every wait at once, and the trial is then judged like any other.
Routine Relax::PlaySound() {
    const std::function<bool()> isPaused = [this] { return pauseGame; };
    // Taps count from here, through the silence before the sound, until JudgeTrial changes the
    // state.
    state = State::Input;
    didTap = false;
    SetActive(responsePanel, true);
    audioSource->SetClip(natureSounds.Next());
    co_await WaitForSecondsOrPause(RelaxConfig::WaitFor::START_PAUSE);

    SetActive(true, {visualizer, visualizerOutline});
    // Lets the frame with the visualizer finish before the sound and its marker start.
    co_await EndOfFrame();
    audioSource->SetVolume(AudioFade::START_VOLUME);
    audioSource->Play();
    // A sound that no device took was never heard: the trial goes on in silence, with no onset and no end.
    heard = audioSource->IsHeard();
    if (heard)
        marker->Write(RelaxConfig::LSL::NATURE_SOUND_ON);
    co_await AudioFade::FadeUp(isPaused, audioSource, FADE_IN_DURATION);
    // The fades are part of the clip: at level 1 this waits 4 - 0.3 - 0.3 = 3.4 seconds between
    // them.
    co_await WaitForSecondsOrPause(clipDuration - FADE_IN_DURATION - FADE_OUT_DURATION);
    co_await AudioFade::FadeOut(isPaused, audioSource, FADE_OUT_DURATION);

    if (heard)
        marker->Write(LSL::EVENT_OFF);
    SetActive(false, {visualizer, visualizerOutline});
    co_await WaitForSecondsOrPause(WaitFor::PRE_FEEDBACK);
}

Routine Relax::JudgeTrial() {
    state = State::Reward;
    SetActive(responsePanel, false);
    // Taps in silence are no answers to a sound: only heard trials make a round good.
    if (heard)
        responses << (didTap ? ResponseType::Tap : ResponseType::NoTap);
    // Unlike `responses`, this also counts trials whose sound was not heard. A tap in any trial
    // sets it back to 0.
    nonResponses = didTap ? 0 : nonResponses + 1;
    if (nonResponses >= MAX_NON_RESPONSES_1) {
        // Starts over, so that after the pause it again takes a full run of missed trials to cause
        // the next one.
        nonResponses = 0;
        pauseGame = true;
    }
    if (!didTap)
        audioSource->PlayOneShot(chime);
    progressBar->SetProgress(MathUtils::Ratio(gameTimer.Time(), secondsPerSession));
    blockProgressBar->SetProgress(MathUtils::Ratio(blockTimer.Time(), SecondsForThisBlock()));

    rewardImage.SetSprite(Assets::Url(didTap ? "Stimuli/Smiley" : "Stimuli/Frown"));
    SetActive(rewardImage, true);
    // The feedback marker is written only after the frame that shows the picture, to keep its time
    // close to what the participant sees.
    co_await EndOfFrame();
    marker->Write(didTap ? LSL::POSITIVE_FEEDBACK_ON : LSL::NEGATIVE_FEEDBACK_ON);
    co_await WaitForSecondsOrPause(WaitFor::FEEDBACK_ON);
    SetActive(rewardImage, false);
}

void Relax::EndLevel() {
    // An accuracy of exactly 80 is enough for a good round.
    CountRound(HeardAccuracy() >= REQUIRED_ACCURACY);
    blockTimer.StopTimer();
    // The next round has to count its time from zero.
    blockTimer.ClearTimer();
}

void Relax::EndBlock() {
    gameTimer.StopTimer();
    marker->Write(LslCodeExit());
    audioSource->PlayOneShot(blockCompleteChime);
    // The last ratio set in JudgeTrial may lie below the full bar, so the end of the session fills
    // it.
    if (IsTimeUp())
        progressBar->SetProgress(100);
    closingText.SetKey(IsTimeUp() ? "RelaxTrainingComplete" : "String.Empty");
    SaveRound();
    TransitionToProgressReport(level, {{breathePerformance, HeardAccuracy()}});
}

// Without the check on the total, a round with no heard trial would have no accuracy to compute.
// It gets 0, which EndLevel compares with 80 and does not count as good.
double Relax::HeardAccuracy() const {
    const AccuracyMetrics metrics = ComputeLevelMetrics();
    return metrics.Total() > 0 ? metrics.Accuracy() : 0;
}

AccuracyMetrics Relax::ComputeLevelMetrics() const {
    return AccuracyMetrics(responses.count(ResponseType::Tap), responses.count(ResponseType::NoTap));
}
