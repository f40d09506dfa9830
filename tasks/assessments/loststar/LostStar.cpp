/*
 * Plays the star memory game in which some places light up, go dark, and one place then lights as
 * the probe. PlayTrial takes the number of stars from span and the right answer from stimDice, and
 * ends as judged or abandoned. After a judged trial, ProgressAfterTrial decides whether the block
 * goes on: in practice the span search decides, otherwise the trial count and, in an adaptive
 * block, the reversals. ResetBlock prepares the deck, the span and the monitor that these methods
 * share, so it has to run before a block's first trial.
 */
#include "tasks/assessments/loststar/LostStar.h"

#include "core/base/ComponentExtensions.h"
#include "core/catalogue/TaskConfig.h"
#include "platform/media/Assets.h"
#include "tasks/assessments/loststar/LostStarSummary.h"
#include "tasks/markers/MarkerStream.h"

namespace {

using LSL = LostStarConfig::LSL;
using Schedule = LostStarConfig::Schedule;
using WaitFor = LostStarConfig::WaitFor;

constexpr int SHUFFLE_SIZE = 20; ///< of the adaptive block's deck
constexpr int MAX_TRIALS = 48;   ///< of the adaptive block
constexpr int MISS_WEIGHT = 2;

// It moves the memory delay, which is harder the longer it is.
const ResponseWindowMonitor::Rules ResponseWindowConstants{
    .initial = MathUtils::ToMilliSeconds(LostStarIIConfig::WaitFor::BLANK_MEMORY_WINDOW),
    .dec = 900,
    .inc = -300,
    .min = 1000,
    .max = INT_MAX,
    .aceAt = 40,
    .maxReversals = 10,
    .ignoreTimingForAccuracy = true,
};

} // namespace

BlockCodes LostStar::Codes() const {
    return variation == 1 ? BlockCodes::Of<LostStarConfig>() : BlockCodes::Of<LostStarIIConfig>();
}

void LostStar::OnStart() {
    TwoChoiceAssessment::OnStart();
    stars = NamedChildrenOf(Child("State/Game/Stars"));
    responseHintPanel = Child("State/Game/ResponseHint");
    AddWriter<Reporting::TrialSummary::LostStar>();
    SetupBlock();
}

void LostStar::ResetBlock() {
    trialCount = isPracticing     ? Schedule::PRACTICE_TRIALS
                 : variation == 1 ? Schedule::TRIALS_PER_BLOCK
                                  : MAX_TRIALS;
    if (IsAdaptiveBlock())
        responseMonitor.emplace(ResponseWindowConstants);
    // Keeps the number of stars reached so far but starts a new set. A search that ended at 4
    // stars begins again at 4, with four trials to play and no error or repeat carried over.
    span = SpanFinder(span.CurrentThreshold());
    // Half the deck is Yes and half is No, so a deck of 20 holds 10 of each. An odd count would
    // lose a card to the integer division.
    const int half = (IsAdaptiveBlock() ? SHUFFLE_SIZE : trialCount) / 2;
    stimDice = Dice(QList<Response>(half, Response::Yes) + QList<Response>(half, Response::No));
    ComponentExtensions::SetLocalizedText(instructionText, isPracticing ? "LostStarInstructionsPractice"
                                                                        : "LostStarInstructions");
}

void LostStar::InitGame() {
    TwoChoiceAssessment::InitGame();
    state = State::Cue;
}

void LostStar::HideTrialElements() {
    TurnOffStars();
    SetActive(false, {responsePanel, responseHintPanel});
}

RoutineOf<LostStar::Trial> LostStar::PlayTrial() {
    // Read once before the cue, so the delay that is waited and the one that is written are the
    // same. Practice has no delay.
    const int blankMemoryWindow = isPracticing ? 0 : ResponseWindowOr(WaitFor::BLANK_MEMORY_WINDOW);
    // The places come shuffled: the first ones light, and any later one is a place that did not.
    const QList<QQuickItem*> places = LinqExtensions::Shuffle(stars);
    const int lit = span.CurrentThreshold();

    co_await ShowCue(WaitFor::CUE_ON);
    co_await EndOfFrame();
    if (pauseGame)
        co_return Trial::Abandoned;

    state = State::Stim;
    for (QQuickItem* place : places.first(lit))
        Light(place, "LostStar/Star");
    co_await EndOfFrame();
    // The marker is the number of stars itself. The summary looks for stimuli from STIM_ON_1 to
    // STIM_ON_8, and SpanFinder keeps the count within 1 to 8.
    marker->Write(lit);
    co_await WaitForSecondsOrPause(WaitFor::STIM_ON);
    co_await EndOfFrame();
    if (pauseGame)
        co_return Trial::Abandoned;

    TurnOffStars();
    co_await EndOfFrame();
    marker->Write(TaskConfig::LSL::EVENT_OFF);
    if (!isPracticing) {
        co_await WaitForSecondsOrPause(blankMemoryWindow / 1000.0);
        co_await EndOfFrame();
        if (pauseGame)
            co_return Trial::Abandoned;
    }

    if (isPracticing && span.IsAtStartOfSet())
        stimDice.Reset();
    // Peek leaves the answer in the deck until the trial is judged, so an abandoned trial does not
    // use it up.
    const bool matches = stimDice.Peek() == Response::Yes;
    // With 3 stars, places 0 to 2 have lit, so places[3] is sure to be one that did not.
    Light(places[matches ? Random::Get().Int(0, lit) : lit], "LostStar/ProbeStar");
    SetActive(responsePanel, true);
    WriteWindow(blankMemoryWindow);
    co_await EndOfFrame();
    marker->Write(matches ? LSL::MATCH_PROBE_ON : LSL::NON_MATCH_PROBE_ON);
    OpenResponses();
    co_await WaitForResponse(WaitFor::PROBE_ON);
    co_await EndOfFrame();
    if (pauseGame)
        co_return Trial::Abandoned;

    TurnOffStars();
    SetActive(responseHintPanel, true);
    // Waits for the rest of the response window. The wait is split so that the probe can vanish
    // after PROBE_ON while answers are still taken.
    co_await WaitForResponse(WaitFor::RESPONSE_WINDOW - WaitFor::PROBE_ON);
    if (!co_await CloseResponses(MISS_WEIGHT))
        co_return Trial::Abandoned;

    HideTrialElements();
    const bool accurate = GivenResponse() == stimDice.Next();
    Judge(accurate);
    co_await ShowFeedback(accurate);
    co_return Trial::Judged;
}

// An empty result ends the block. Process changes the span's counters, so this must run just once
// for each judged trial.
std::optional<double> LostStar::ProgressAfterTrial() {
    const int played = trialIndex + 1;
    const bool goesOn =
        isPracticing ? span.Process(accuracies.last())
                     : played < trialCount && !(responseMonitor && responseMonitor->IsAtMaxReversals());
    return goesOn ? std::optional(MathUtils::Ratio(played, trialCount)) : std::nullopt;
}

void LostStar::Light(Picture place, const QString& sprite) {
    // Stars and probes use the same items, so the picture is set each time, and before the place
    // is shown.
    place.SetSprite(Assets::Url(sprite));
    SetActive(place, true);
}

void LostStar::TurnOffStars() {
    for (QQuickItem* place : stars)
        SetActive(place, false);
}
