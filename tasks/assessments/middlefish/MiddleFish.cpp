/*
 * Runs the flanker game, in which one number from 1 to 8 describes a stimulus completely: its row,
 * the way the middle fish faces and whether the others agree. PlayTrial draws the fish from that
 * number, writes it as the marker and judges the answer by it, so the helpers here depend on the
 * order of StimType. ResetBlock deals the deck and, for an adaptive block, starts the monitor that
 * supplies the response window.
 */
#include "tasks/assessments/middlefish/MiddleFish.h"

#include "core/catalogue/MiddleFishConfig.h"
#include "core/catalogue/MiddleFishIIConfig.h"
#include "core/catalogue/TaskConfig.h"
#include "platform/media/Assets.h"
#include "tasks/assessments/middlefish/MiddleFishSummary.h"
#include "tasks/markers/MarkerStream.h"

namespace {

using Schedule = MiddleFishConfig::Schedule;
using WaitFor = MiddleFishConfig::WaitFor;

constexpr int STIM_TYPES = 8;
constexpr int SHUFFLE_SIZE = 16; ///< of the adaptive block's deck

// A shorter window is harder, hence the negative dec and the positive inc, the reverse of Lost
// Star's delay.
const ResponseWindowMonitor::Rules ResponseWindowConstants{
    .initial = MathUtils::ToMilliSeconds(MiddleFishIIConfig::WaitFor::RESPONSE_WINDOW),
    .dec = -33,
    .inc = 100,
    .min = 100,
    .max = 1000,
    .aceAt = 3,
    .maxReversals = 10,
};

// The rows alternate through StimType, so odd numbers are at the top.
bool IsTop(int stim) {
    return stim % 2 == 1;
}

// Each half of StimType lists two left types and then two right ones. 1, 2, 5 and 6 face left: for
// 6, 5 % 4 is 1, which is below 2.
bool MiddleFacesLeft(int stim) {
    return (stim - 1) % 4 < 2;
}

} // namespace

bool MiddleFish::IsAccurateResponse(int stim, Response response) {
    return response == (MiddleFacesLeft(stim) ? Response::Left : Response::Right);
}

BlockCodes MiddleFish::Codes() const {
    return variation == 1 ? BlockCodes::Of<MiddleFishConfig>() : BlockCodes::Of<MiddleFishIIConfig>();
}

void MiddleFish::OnStart() {
    TwoChoiceAssessment::OnStart();
    fishUpPanel = Child("State/Game/FishesUp");
    fishDownPanel = Child("State/Game/FishesDown");
    AddWriter<Reporting::TrialSummary::MiddleFish>();
    SetupBlock();
}

void MiddleFish::ResetBlock() {
    trialCount = isPracticing ? Schedule::PRACTICE_TRIALS : Schedule::TRIALS_PER_BLOCK;
    stimDice = GenerateStims(IsAdaptiveBlock() ? SHUFFLE_SIZE : trialCount);
    if (IsAdaptiveBlock())
        responseMonitor.emplace(ResponseWindowConstants);
}

Dice<int> MiddleFish::GenerateStims(int count) const {
    // Either practice set is balanced in congruence, row and answer.
    if (isPracticing)
        return Dice<int>(Dice<QList<int>>({{1, 4, 6, 7}, {2, 3, 5, 8}}).Next());
    QList<int> stims;
    // Rounds up so that all types appear equally often. A count of 16 gives 2 of each, while 20
    // would give 3 of each, 24 in all.
    for (int type = 1; type <= STIM_TYPES; ++type)
        stims += QList<int>((count + STIM_TYPES - 1) / STIM_TYPES, type);
    return Dice<int>(stims);
}

void MiddleFish::HideTrialElements() {
    SetActive(false, {fishUpPanel, fishDownPanel, responsePanel});
}

RoutineOf<MiddleFish::Trial> MiddleFish::PlayTrial() {
    // Only looks at the next stimulus. It leaves the deck when the trial is judged, so an
    // abandoned trial does not use it up.
    const int stim = stimDice.Peek();
    const int responseWindow = ResponseWindowOr(WaitFor::RESPONSE_WINDOW);

    co_await ShowCue(WaitFor::CUE_ON);
    co_await EndOfFrame();
    if (pauseGame)
        co_return Trial::Abandoned;

    state = State::Stim;
    QQuickItem* row = ArrangeFish(stim);
    SetActive(true, {responsePanel, row});
    co_await EndOfFrame();
    marker->Write(stim);
    OpenResponses();
    co_await WaitForResponse(WaitFor::STIM_ON);
    if (pauseGame)
        co_return Trial::Abandoned;

    SetActive(row, false);
    co_await EndOfFrame();
    marker->Write(TaskConfig::LSL::EVENT_OFF);
    WriteWindow(responseWindow);
    // The window counts from the onset of the fish, so the time they were shown is taken off. The
    // buttons stay up meanwhile.
    co_await WaitForResponse(responseWindow / 1000.0 - WaitFor::STIM_ON);
    const bool judged = co_await CloseResponses(); // a late tap still finds its button
    SetActive(responsePanel, false);
    if (!judged)
        co_return Trial::Abandoned;

    const bool accurate = IsAccurateResponse(stimDice.Next(), GivenResponse());
    Judge(accurate, IsCongruent(stim));
    co_await ShowFeedback(accurate);
    co_return Trial::Judged;
}

QQuickItem* MiddleFish::ArrangeFish(int stim) const {
    const auto sprite = [](bool left, const char* suffix) {
        return Assets::Url(Format("MiddleFish/Fish{0}{1}", left ? "Left" : "Right", suffix));
    };
    QQuickItem* row = IsTop(stim) ? fishUpPanel : fishDownPanel;
    const QList<QQuickItem*> fishes = NamedChildrenOf(row);
    // Sets every fish in the row, the middle one too. For type 5 the middle faces left but is
    // incongruent, so the others face right; for type 3 both face right.
    for (const Picture flanker : fishes)
        flanker.SetSprite(sprite(MiddleFacesLeft(stim) == IsCongruent(stim), ""));
    // Only an incongruent middle fish needs its own picture. In a row of five it is at index 2.
    if (!IsCongruent(stim))
        Picture(fishes[fishes.size() / 2]).SetSprite(sprite(MiddleFacesLeft(stim), "Padded"));
    return row;
}

void MiddleFish::HandleResponseKeys() {
    if (IsLeftPressed() || IsRightPressed()) // not Y and N
        TwoChoiceAssessment::HandleResponseKeys();
}
