/*
 * Runs the rounds of a breathing task, from the instructions through play to the report.
 * SetupBlock prepares a round and its start screen, StartGame hands play to the players, and they
 * call back through DidRecordBreath and EndBlock. EndBlock saves the round and hides the boards;
 * the report follows when the last board is done. The task and its players keep separate states,
 * and a tap counts only while both are at Input.
 */
#include "tasks/trainings/breathe/Breathe.h"

#include "core/base/ComponentExtensions.h"
#include "core/base/Fade.h"
#include "core/catalogue/BreatheIIConfig.h"
#include "platform/text/Localization.h"
#include "tasks/kit/Reveal.h"
#include "tasks/markers/MarkerStream.h"
#include "tasks/trainings/breathe/BreathePlayer.h"
#include "tasks/trainings/breathe/BreatheSummary.h"
#include "tasks/trainings/shared/Backgrounds.h"
#include "ui/progress/ProgressBar.h"

using ComponentExtensions::SetLocalizedText;

namespace {

template <typename T>
QList<T*> ComponentsByName(QQuickItem* root) {
    QList<T*> components = GetComponentsInTree<T>(root);
    // Players and panels are paired by position, so their object names must sort alike. The order
    // is that of text: "P10" comes before "P2".
    std::ranges::sort(components, {}, [](const T* component) { return component->Item()->objectName(); });
    return components;
}

/// The spoken clip of that number, counting from 1, in the selected language.
QString SpokenClip(const QString& set, int number) {
    const QString language = Localization::Get().SelectedLocale() == "es" ? "es" : "en";
    // Clip 1 is at list position 0; a number outside the list yields an empty name and the
    // warning.
    const QString clip = Assets::List(Format("Speech/{0}/{1}", set, language)).value(number - 1);
    if (clip.isEmpty())
        Log::Warning("Speech/{0}/{1} has no clip number {2}.", set, language, number);
    return clip;
}

} // namespace

BlockCodes Breathe::Codes() const {
    // The summary writer makes this choice from the "II" at the end of the game name, so both must
    // stay in step.
    return PlayerCount() == 1 ? BlockCodes::Of<BreatheConfig>() : BlockCodes::Of<BreatheIIConfig>();
}

void Breathe::OnStart() {
    LevelledTraining::OnStart();
    const int sessionNumber = Run().sessionNumber;
    // Must exist before SetupBlock, which asks it for the compassion index. Any variant other than
    // 1 gets the second class.
    if (variant == 1)
        gameVariant = std::make_unique<BreatheVariant1>(sessionNumber, MAX_COMPASSION_INDEX,
                                                        BREATHE_1_COMPASSION_BUCKET_SIZE);
    else
        gameVariant = std::make_unique<BreatheVariant2>(sessionNumber, MAX_COMPASSION_INDEX,
                                                        BREATHE_2_COMPASSION_BUCKET_SIZE);
    background = Child("State/Game/Background");
    nextButton = Child("State/Start/Next");
    nextButton.OnClick({this, &Breathe::DidTapNext});
    audioToggle->onChange = {this, &Breathe::HandleAudioToggleEvent};
    SetupPlayers();
    AddWriter<Reporting::TrialSummary::BreatheFiles>(PlayerCount());
    LoadLevel(PlayerCount());
    SetupBlock();
}

void Breathe::SetupPlayers() {
    players = ComponentsByName<BreathePlayer>(Item());
    breathePerformancePanels =
        ComponentsByName<BreathePerformance>(Child("State/Performance/PlayerPerformance"));
    if (players.size() != breathePerformancePanels.size())
        Log::Warning("Players ({0}) vs Performance Panels ({1}) count mismatch.", players.size(),
                     breathePerformancePanels.size());
    // The index selects the player's key and marker codes as well as the panel, so playerKeyCodes
    // needs an entry for each player found.
    for (int index = 0; index < players.size(); ++index)
        players[index]->InitializeOnce(this, index, marker);
}

void Breathe::SetupBlock() {
    if (!BeginBlockSetup())
        return;
    ++currentBlock;
    blockProgressBar->SetProgress(0);
    blockTimer.ClearTimer();
    for (BreathePlayer* player : players)
        player->SetupBlock();
    background.SetSprite(Backgrounds::Url(Run().sessionNumber + blockIndex - 1));
    emit roundPrepared();
    ShowInstructions(CompassionIndex() > 0);
    ShowStartScreen();
    PlayInstructions();
}

// A compassion text replaces the start button with Next, whose tap comes back here with false to
// show the level's text.
void Breathe::ShowInstructions(bool ofCompassion) {
    SetActive(startButtonGo, !ofCompassion);
    SetActive(nextButton, ofCompassion);
    // At index 2 the key is BreatheCompassionInstructions2Start; without compassion, one player at
    // level 3 gets BreatheInstructionsLevel3.
    const QString key = ofCompassion ? Format("BreatheCompassionInstructions{0}Start", CompassionIndex())
                                     : Format("{0}InstructionsLevel{1}", GameName(), level);
    SetLocalizedText(instructionText, key, {ToText(currentBlock), ToText(level)});
    audioInstructions->SetClip(ofCompassion ? SpokenClip("Compassion", CompassionIndex())
                                            : SpokenClip(GameName(), level));
}

void Breathe::PlayInstructions() {
    audioToggle->SetOn(true);
    audioToggle->FireOnChangeEvent();
}

void Breathe::HandleAudioToggleEvent(bool isOn) {
    if (state != State::Instruction)
        return;
    if (isOn)
        audioInstructions->Play();
    else
        audioInstructions->Stop();
}

void Breathe::DidTapNext() {
    fadeTransitionManager->FadeTransition([this] { ShowInstructions(false); },
                                          [this] { PlayInstructions(); });
}

void Breathe::DidTapStart() {
    LevelledTraining::DidTapStart();
    audioInstructions->Stop();
}

void Breathe::InitGame() {
    ShowPanel(gameStatePanel);
    for (BreathePlayer* player : players)
        player->InitGame();
}

Routine Breathe::StartGame(int startCode) {
    BeginPlay(startCode);
    // Set before the players start, because their input checks need this state too. The routine
    // ends at once, and the players' breaths carry the round on.
    state = State::Input;
    for (BreathePlayer* player : players)
        player->StartGame();
    co_return;
}

void Breathe::OnFrame() {
    LevelledTraining::OnFrame();
    // A verdict on its way comes first: it may end the round, which must not happen behind the pause panel.
    if (pauseGame && state == State::Input &&
        std::ranges::none_of(players, &BreathePlayer::IsAwaitingFeedback))
        PausePlay();
}

void Breathe::DidTapPauseRestart() {
    // The set-up counts the round again. A second tap finds the panel disabled.
    if (pausePanel->isEnabled())
        --currentBlock;
    LevelledTraining::DidTapPauseRestart();
}

void Breathe::DidRecordBreath() {
    const double roundProgress = MathUtils::Ratio(blockTimer.Time(), SecondsForThisBlock());
    blockProgressBar->SetProgress(roundProgress);
    progressBar->SetProgress(SecondsForThisBlock() > secondsPerSession
                                 ? roundProgress
                                 : MathUtils::Ratio(gameTimer.Time(), secondsPerSession));
}

bool Breathe::IsGoodRound() const {
    // In hundredths of a percent, which is exact.
    int sum = 0;
    for (const BreathePlayer* player : players)
        sum += MathUtils::RoundToInt(100 * player->ComputeLevelMetrics().Accuracy());
    const int required = PlayerCount() == 1 ? REQUIRED_SINGLE_PLAYER_ACCURACY : REQUIRED_TWO_PLAYER_ACCURACY;
    // Two players with 70 and 62 percent give 7000 + 6200 = 13200, which just meets 100 * 66 * 2.
    return sum >= 100 * required * players.size();
}

void Breathe::EndBlock() {
    // Each player may call this at the end of the round; the change of state below makes a second
    // call return.
    if (state != State::Input)
        return;
    state = State::BlockEnd;
    for (BreathePlayer* player : players)
        player->EndBlock();
    marker->Write(LslCodeExit());
    audioBlockComplete->Play();
    gameTimer.StopTimer();
    blockTimer.StopTimer();
    SetLocalizedText(closingText, Format("BreatheCompassionInstructions{0}End", CompassionIndex()));

    // Kept for the report, which comes after CountRound may have moved the level.
    finishedRoundAtLevel = level;
    // At the top level IsGoodRound is not asked. After a true result the count restarts, so that
    // the next set-up makes it 1.
    if (CountRound(level < MAX_LEVEL && IsGoodRound()))
        currentBlock = 0;
    SaveRound();
    ++blockIndex;

    // Must be zero before the first HideAll, since each board's end raises it.
    revealsComplete = 0;
    for (BreathePlayer* player : players)
        player->reveal->HideAll({this, &Breathe::RevealComplete});
}

void Breathe::RevealComplete() {
    if (++revealsComplete < players.size())
        return;
    QList<Gauge> gauges;
    double meanFocus = 0;
    for (int index = 0; index < players.size(); ++index) {
        const double focus = players[index]->ComputeFocus();
        // Every player counts in the mean, with or without a panel: 80 and 60 give 40 + 30 = 70.
        meanFocus += focus / players.size();
        if (BreathePerformance* panel = breathePerformancePanels.value(index))
            gauges.append({panel, focus});
    }
    if (averagePerformancePanel)
        gauges.append({averagePerformancePanel, meanFocus});
    TransitionToProgressReport(finishedRoundAtLevel, gauges);
}

void Breathe::EndGame() {
    fadeTransitionManager->FadeIn([this] { FadeToStart(); });
}
