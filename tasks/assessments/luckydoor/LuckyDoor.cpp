/*
 * Runs the door game: a trial shows the doors, waits without a limit for a choice, then shows the
 * chosen door, its payoff and the running total in turn. Taps and keys both arrive at DidTapDoor,
 * which draws the payoff at once and stores the door, score and total that PlayTrial shows after
 * its wait. A choice leaves its markers in a fixed order, response, series, value and door, and
 * the summary depends on that order.
 */
#include "tasks/assessments/luckydoor/LuckyDoor.h"

#include "core/base/Fade.h"
#include "core/catalogue/LuckyDoorConfig.h"
#include "core/catalogue/LuckyDoorIIConfig.h"
#include "core/catalogue/TaskConfig.h"
#include "core/util/AppConfig.h"
#include "tasks/assessments/luckydoor/LuckyDoorStim.h"
#include "tasks/assessments/luckydoor/LuckyDoorSummary.h"
#include "tasks/kit/Rating.h"
#include "tasks/markers/MarkerStream.h"

namespace {

using LSL = LuckyDoorConfig::LSL;
using WaitFor = LuckyDoorConfig::WaitFor;

constexpr double BEFORE_CHOICE_SHOWS = 0.5;

} // namespace

// Both variations use the same codes; they differ in the number of trials that ResetBlock sets.
BlockCodes LuckyDoor::Codes() const {
    return BlockCodes::Of<LuckyDoorConfig>();
}

void LuckyDoor::OnStart() {
    TimedAssessment::OnStart();
    stim = Child("State/Game/Stim");
    response = Child("State/Game/Response");
    choice = GetComponent<LuckyDoorStim>(Child("State/Game/Choice"));
    positiveFeedback = FindChild(reward, "Positive");
    negativeFeedback = FindChild(reward, "Negative");
    coinTally = Child("State/Game/CoinTally");
    finalCoinTally = Child("State/BlockComplete/RatingsAndText/CoinTally");
    BindDoors();
    AddWriter<Reporting::TrialSummary::LuckyDoor>();
    // Has to come before SetupBlock, because ResetBlock takes the doors' series from it. It is
    // built once per start, since building it can move files and advance the stored order.
    payoffs.emplace(appConfig->parameters.luckyDoorSeriesBlockOrder);
    SetupBlock();
}

void LuckyDoor::BindDoors() {
    // Doors are counted by their component and buttons by their place in the tree, so a scene
    // where the two disagree stops here at the start.
    const qsizetype doors = GetComponentsInTree<LuckyDoorStim>(stim).size();
    const QList<QQuickItem*> buttons = NamedChildrenOf(response);
    if (doors != buttons.size())
        throw Error(
            Format("Doors = {0}, Response Buttons = {1}. They should be equal.", doors, buttons.size()));
    // The index is captured by value because the loop is long over when a button is pressed.
    for (int i = 0; i < buttons.size(); ++i)
        Button(buttons[i]).OnPress({this, [this, i] { DidTapDoor(i); }});
}

void LuckyDoor::ResetBlock() {
    trialCount = isPracticing     ? LuckyDoorConfig::Schedule::PRACTICE_TRIALS
                 : variation == 1 ? LuckyDoorConfig::Schedule::TRIALS_PER_BLOCK
                                  : LuckyDoorIIConfig::Schedule::TRIALS_PER_BLOCK;
    lastFeedback = LastFeedback::Nil;
    cumulative = 0;
    AssignSeriesForBlock(blockIndex);
}

// Deals the block's series to the doors in shuffled order, so either door may hold RareL or RareG.
// seriesDice[0] is the left door. The old list must be cleared first, or the doors would keep the
// last block's series.
void LuckyDoor::AssignSeriesForBlock(int block) {
    const Payoffs::Series& series = payoffs->ForBlock(block);
    seriesDice.clear();
    for (const QString& name : LinqExtensions::Shuffle(series.keys()))
        seriesDice << Dice<int>(series[name], name);
}

void LuckyDoor::HideTrialElements() {
    SetActive(false, {stim, response, choice->Item(), coinTally});
}

RoutineOf<LuckyDoor::Trial> LuckyDoor::PlayTrial() {
    co_await ShowCue(WaitFor::CUE_ON);
    co_await EndOfFrame();
    if (pauseGame)
        co_return Trial::Abandoned;

    SetActive(true, {stim, response});
    co_await EndOfFrame();
    // The onset marker also tells how the previous trial ended. The first trial of a block writes
    // STIM_ON, and one that follows a loss writes STIM_POST_NEGATIVE_FEEDBACK.
    marker->Write(lastFeedback == LastFeedback::Nil        ? LSL::STIM_ON
                  : lastFeedback == LastFeedback::Positive ? LSL::STIM_POST_POSITIVE_FEEDBACK
                                                           : LSL::STIM_POST_NEGATIVE_FEEDBACK);
    OpenResponses();
    co_await WaitUntil([this] { return didRespond || pauseGame; });
    // A chosen door has paid already, so its trial runs to its end even when a pause is waiting.
    if (!didRespond)
        co_return Trial::Abandoned;

    state = State::Reward;
    SetActive(false, {stim, response});
    co_await WaitForSecondsOrPause(BEFORE_CHOICE_SHOWS);

    SetActive(cue, false);
    // Turns the marker back into a number counted from 1, so the right door, index 1, shows 2.
    choice->SetText(ToText(choiceDisplayCode - LSL::CHOICE_DOOR_1 + 1));
    co_await Present(choice->Item(), choiceDisplayCode, WaitFor::BET_CHOICE_ON);

    // A payoff of zero counts as positive and shows as "+0". A loss brings its own minus sign, so
    // only the other format adds a sign.
    const bool isLoss = scoreForThisTrial < 0;
    lastFeedback = isLoss ? LastFeedback::Negative : LastFeedback::Positive;
    SetActive(negativeFeedback, isLoss);
    SetActive(positiveFeedback, !isLoss);
    Label(FindChild(isLoss ? negativeFeedback : positiveFeedback, "Text"))
        .SetText(Format(isLoss ? "{0}" : "+{0}", scoreForThisTrial));
    co_await Present(reward,
                     isLoss ? TaskConfig::LSL::NEGATIVE_FEEDBACK_ON : TaskConfig::LSL::POSITIVE_FEEDBACK_ON,
                     WaitFor::BET_FEEDBACK_ON);

    Label(FindChild(coinTally, "CoinTallyText")).SetText(ToText(cumulative));
    co_await Present(coinTally, LSL::COIN_TALLY, WaitFor::COIN_TALLY_ON);
    co_return Trial::Judged;
}

// The marker waits for the end of the frame in which the element appears. A pause can shorten the
// hold but not skip the marker, so the summary still gets the door code that completes its line.
Routine LuckyDoor::Present(QQuickItem* element, int code, double seconds) {
    SetActive(element, true);
    co_await EndOfFrame();
    marker->Write(code);
    co_await WaitForSecondsOrPause(seconds);
    SetActive(element, false);
}

// When both keys are down, the left one wins.
void LuckyDoor::HandleResponseKeys() {
    if (IsLeftPressed())
        DidTapLeftButton();
    else if (IsRightPressed())
        DidTapRightButton();
}

void LuckyDoor::DidTapDoor(int index) {
    const int responseCode = TaskConfig::LSL::RESPONSE_LEFT + index;
    // The index is checked first, so an invalid door does not use up the trial's response. A
    // response that is refused draws no payoff.
    if (index < 0 || index >= seriesDice.size() || !TakeResponse(responseCode))
        return;
    choiceDisplayCode = LSL::CHOICE_DOOR_1 + index;
    LogResponse(responseCode);
}

void LuckyDoor::LogResponse(int responseCode) {
    Dice<int>& series = seriesDice[responseCode - TaskConfig::LSL::RESPONSE_LEFT];
    scoreForThisTrial = series.Next();
    cumulative += scoreForThisTrial;
    // The series goes before the value because the summary tells these two apart by position
    // alone.
    marker->Write(LSL::seriesCodes[series.Name()]);
    marker->Write(scoreForThisTrial);
}

// Shows the block's total, which stays in cumulative until ResetBlock zeroes it. Practice ends
// here too, so the flag is cleared once the panel is up.
void LuckyDoor::ShowWinnings() {
    fadeTransitionManager->FadeTransition([this] {
        ShowPanel(blockCompletePanel);
        ShowDialogButtons(/*okOnly*/ true);
        SetActive(ratings->Item(), false);
        Label(FindChild(finalCoinTally, "CoinTallyText")).SetText(ToText(cumulative));
        isPracticing = false;
    });
}
