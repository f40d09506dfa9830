/*
 * Plays one video with sound and measures how long picture and sound take to start. The screen
 * opens on the mobile panel, whose Watch button leads through SetupBlock to the start screen, and
 * StartGame then plays the clip. From there OnFrame handles pauses and profiling until the player
 * reports the end or an error. The state ties these together: both player callbacks act only while
 * it is Stim.
 */
#include "tasks/assessments/lioncage/LionCage.h"

#include "core/base/Fade.h"
#include "core/catalogue/LionCageConfig.h"
#include "core/util/LSLHelper.h"
#include "platform/base/Clock.h"
#include "platform/device/Device.h"
#include "platform/media/VideoPlayer.h"
#include "tasks/kit/Rating.h"
#include "tasks/markers/MarkerStream.h"
#include "ui/dialogs/Dialog.h"

namespace {

constexpr float SILENCE = 1e-3f;
constexpr int SAMPLES_READ = 64; ///< enough that a zero crossing does not pass for silence

} // namespace

BlockCodes LionCage::Codes() const {
    return BlockCodes::Of<LionCageConfig>();
}

void LionCage::OnStart() {
    QVAssessment::OnStart();
    SetActive(false, {performanceText, ratings->Item(), Child("ClipFailed")});
    SetupMobilePanel();
    AddWriter();
    SetupVideoPlayer();
    SetupProfilingCSV();
    SetupMobile();
}

void LionCage::SetupMobilePanel() {
    mobilePanel = Child("State/Mobile");
    FindChild(mobilePanel, "InstructionPanel/GameIcon")->setOpacity(1);
    FindChild(mobilePanel, "InstructionPanel/GameIcon")->setEnabled(false);
    Button(FindChild(mobilePanel, "OkButton")).OnClick({this, &LionCage::GoHome});
    Button(FindChild(mobilePanel, "Home")).OnClick({this, &LionCage::GoHome});
    Button(FindChild(mobilePanel, "Watch")).OnClick({this, [this] {
                                                         // The block is set up in the callback of the fade,
                                                         // so the panels change once the screen is covered.
                                                         fadeTransitionManager->FadeIn(
                                                             [this] { SetupBlock(); });
                                                     }});
}

void LionCage::SetupVideoPlayer() {
    QQuickItem* view = Child("State/Game/Video Player");
    videoPlayer = GetComponent<VideoPlayer>(view);
    audioPlayer = GetComponent<AudioSource>(view);
    videoPlayer->onEnded = {this, &LionCage::DidFinishClip};
    videoPlayer->onError = {this, &LionCage::DidFailToPlay};
}

void LionCage::SetupProfilingCSV() {
    const QString name = Format("{0}_{1}_{2}_audio_profile.csv", LSLHelper::PrefixFor(Run().pid),
                                GameName().toLower(), LSLHelper::syncAt());
    // The columns are audio, video, timestamp, the order in which Profile writes its row.
    profile.emplace(Device::Get().DataFolder() + "/user/" + name,
                    "AudiLoadLatency,VideoLoadLatency,StartTapTimestamp");
}

void LionCage::SetupMobile() {
    ShowPanel(mobilePanel);
    state = State::Mobile;
    fadeTransitionManager->FadeOut();
}

void LionCage::SetupBlock() {
    if (!BeginBlockSetup())
        return;
    StopVideoPlayer();
    videoPlayer->Prepare();
    // Minus one means not yet measured, so resetting both makes the next StartGame profile again.
    videoLoadLatency = audioLoadLatency = -1;
    ShowStartScreen();
}

void LionCage::InitGame() {
    ShowPanel(gameStatePanel);
    SetActive(progressPanel, false);
}

Routine LionCage::StartGame(int startCode) {
    UnpauseGame();
    WriteStartMarker(startCode);
    // Taken before the clip is told to play, so that the latencies include the whole start-up.
    LogStartTime();
    StartGameTimer();
    // Has to precede the start of playback, or an error reported at once would be logged and
    // otherwise ignored.
    SetGameStateToStim();
    isProfiling = !HasCompletedProfiling();
    StartVideoPlay();
    co_await NextFrame();
}

void LionCage::OnFrame() {
    QVAssessment::OnFrame();
    if (pauseGame && state == State::Stim) {
        gameTimer.Commit();
        videoPlayer->Pause();
        // A pause takes precedence over profiling, which also waits for the first video frame.
        StartRoutine(PauseGame());
    } else if (isProfiling && state == State::Stim && videoPlayer->Frame() >= 0) {
        Profile();
    }
}

// Runs once per frame until both latencies are known, then writes a single row and stops. If the
// first frame comes at 120 ms in silence and sound is heard at 180 ms, the row starts with
// 180,120. Sound that began before the first frame is noted only at that frame, so the audio
// figure is never the smaller one.
void LionCage::Profile() {
    const int elapsed = MathUtils::ToMilliSeconds(Loop::FixedTime() - startTapTime);
    const auto isSound = [](float sample) { return std::abs(sample) > SILENCE; };
    if (videoLoadLatency < 0)
        videoLoadLatency = elapsed;
    if (audioLoadLatency < 0 && std::ranges::any_of(audioPlayer->OutputSamples(SAMPLES_READ), isSound))
        audioLoadLatency = elapsed;
    if (!HasCompletedProfiling())
        return;
    StopProfiling();
    profile->AppendLine(Format("{0},{1},{2}", audioLoadLatency, videoLoadLatency, startTapTimestamp));
}

void LionCage::DidFinishClip() {
    if (state != State::Stim)
        return;
    // Changed first, so that a second report of the end is ignored.
    state = State::ProgressReport;
    // Merged with |= to keep an earlier loss on record, and before the block is ended.
    dataWasLost |= profile->TakeFailure();
    EndBlock();
    fadeTransitionManager->FadeTransition([this] {
        ShowPanel(blockCompletePanel);
        ShowDialogButtons(/*okOnly*/ true);
    });
}

void LionCage::DidFailToPlay(const QString& reason) {
    Log::Warning("The Lion Cage clip cannot be played: {0}", reason);
    // An error outside playback, such as one while the clip is being prepared, is only logged.
    if (state != State::Stim)
        return;
    gameTimer.StopTimer();
    // Marks the early exit, since a start marker has already been written for this block.
    marker->Write(LslCodeExit());
    SetupMobile();
    GetComponent<Dialog>(Child("ClipFailed"))->Show();
}

void LionCage::StopVideoPlayer() {
    videoPlayer->Stop();
}

void LionCage::StartVideoPlay() {
    videoPlayer->Play();
}

void LionCage::WriteStartMarker(int startCode) {
    marker->Write(startCode);
}

void LionCage::LogStartTime() {
    // Two clocks: the loop's time serves to measure the latencies, the wall clock to date the row
    // in the file.
    startTapTime = Loop::FixedTime();
    startTapTimestamp = Clock::Get().Wall().time().toString(Qt::ISODate);
}
