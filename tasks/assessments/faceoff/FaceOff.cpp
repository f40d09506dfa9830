/*
 * Runs the face and arrow trials: a face appears together with an arrow in the upper or lower
 * slot, and the answer is the arrow's direction. ResetBlock deals the stimuli of a block, and
 * PlayTrial peeks at the next one, shows it, writes its markers and judges the response. A
 * stimulus is taken from the dice only when its trial is judged, so an abandoned trial leaves it
 * there.
 */
#include "tasks/assessments/faceoff/FaceOff.h"

#include "core/catalogue/TaskConfig.h"
#include "platform/media/Assets.h"
#include "tasks/assessments/faceoff/FaceOffSummary.h"
#include "tasks/markers/MarkerStream.h"

namespace {

using LSL = FaceOffConfig::LSL;
using Schedule = FaceOffConfig::Schedule;
using WaitFor = FaceOffConfig::WaitFor;

const ResponseWindowMonitor::Rules ResponseWindowConstants{
    .initial = MathUtils::ToMilliSeconds(FaceOffIIConfig::WaitFor::RESPONSE_WINDOW),
    .dec = -33,
    .inc = 100,
    .min = 100,
    .max = 1100,
    .aceAt = 3,
    .maxReversals = 10,
};

const QHash<QString, int> emotionLSLCodes{
    {"NE_M", LSL::NEUTRAL_MALE_ON}, {"NE_F", LSL::NEUTRAL_FEMALE_ON}, {"HA_M", LSL::HAPPY_MALE_ON},
    {"HA_F", LSL::HAPPY_FEMALE_ON}, {"AN_M", LSL::ANGRY_MALE_ON},     {"AN_F", LSL::ANGRY_FEMALE_ON},
    {"SA_M", LSL::SAD_MALE_ON},     {"SA_F", LSL::SAD_FEMALE_ON},
};

struct Probe {
    bool up, left;
    int code;
};

// The first letter picks the slot and the second the direction, so "UR" is a right arrow in the
// upper slot. Any other string throws.
Probe ProbeAt(const QString& pos) {
    static const QHash<QString, Probe> probes{
        {"UL", {true, true, LSL::ARROW_UP_LEFT}},
        {"UR", {true, false, LSL::ARROW_UP_RIGHT}},
        {"DL", {false, true, LSL::ARROW_DOWN_LEFT}},
        {"DR", {false, false, LSL::ARROW_DOWN_RIGHT}},
    };
    if (!probes.contains(pos))
        throw Error(Format("Unrecognized probe position {0}.", pos));
    return probes[pos];
}

} // namespace

bool FaceOff::IsAccurateResponse(const Stim& stim, Response response) {
    // Only the direction counts, not the slot: "UL" and "DL" both need Left. A response that is
    // neither Left nor Right is wrong for every stimulus.
    return response == (ProbeAt(stim.pos).left ? Response::Left : Response::Right);
}

BlockCodes FaceOff::Codes() const {
    return variation == 1 ? BlockCodes::Of<FaceOffConfig>() : BlockCodes::Of<FaceOffIIConfig>();
}

void FaceOff::OnStart() {
    TwoChoiceAssessment::OnStart();
    stimImage = Child("State/Game/Stim");
    probeSlotUp = Child("State/Game/Probe/ProbeSlotUp");
    probeSlotDown = Child("State/Game/Probe/ProbeSlotDown");
    // The face ids are QML properties, set after construction, so the dice cannot be built in a
    // constructor.
    maleDice = Dice<QString>(maleEntries, "male faces");
    femaleDice = Dice<QString>(femaleEntries, "female faces");
    AddWriter<Reporting::TrialSummary::FaceOff>();
    SetupBlock();
}

void FaceOff::ResetBlock() {
    trialCount = isPracticing ? Schedule::PRACTICE_TRIALS : Schedule::TRIALS_PER_BLOCK;
    stimDice = GenerateStims(blockIndex);
    if (IsAdaptiveBlock())
        responseMonitor.emplace(ResponseWindowConstants);
}

// Block 0 gets four stimuli: each emotion and each position once, with two male and two female
// faces. Other blocks pair every female face with a male one at the diagonally opposite position,
// as "UR" with "DL". That makes 4 emotions x 4 pairs x 2 = 32 stimuli, or 4 x 6 x 2 = 48 in
// variation 1.
Dice<FaceOff::Stim> FaceOff::GenerateStims(int block) const {
    using LinqExtensions::Shuffle;
    const QStringList positions{"UR", "UL", "DL", "DR"};
    const QStringList emotions = Shuffle(QStringList{"NE", "HA", "SA", "AN"});
    QList<Stim> stims;
    if (block == 0) {
        const QStringList places = Shuffle(positions), genders = Shuffle(QStringList{"M", "M", "F", "F"});
        for (int i = 0; i < emotions.size(); ++i)
            stims.append({emotions[i], genders[i], places[i]});
        return Dice<Stim>(stims);
    }

    const QStringList opposites = LinqExtensions::Rotate(positions, 2);
    for (int i = 0; i < emotions.size(); ++i) {
        // Twelve per emotion do not divide over the positions, so the emotions take turns at the extra ones.
        QList<int> pairs{0, 1, 2, 3};
        // Even emotions get two more each at "UL" and "DR", odd ones at "UR" and "DL". One emotion
        // is thus spread 4 and 2, but two neighbours together come to 6 at every position.
        if (variation == 1)
            pairs += i % 2 == 0 ? QList{1, 3} : QList{0, 2};
        for (const int k : pairs)
            stims += {{emotions[i], "F", positions[k]}, {emotions[i], "M", opposites[k]}};
    }
    return Dice<Stim>(stims);
}

void FaceOff::HideTrialElements() {
    SetActive(false, {stimImage, probeSlotUp, probeSlotDown, responsePanel});
}

RoutineOf<FaceOff::Trial> FaceOff::PlayTrial() {
    const Stim stim = stimDice.Peek();
    const Probe probe = ProbeAt(stim.pos);
    const int responseWindow = ResponseWindowOr(WaitFor::RESPONSE_WINDOW);
    // The face never outlasts the response window: a window of 100 ms shows it for 0.1 s at most,
    // and the wait after it is then zero.
    const double shownFor = std::min(responseWindow / 1000.0, WaitFor::PROBE_ON);

    co_await ShowCue(WaitFor::CUE_ON);
    SetActive(cue, false);
    co_await EndOfFrame();
    if (pauseGame)
        co_return Trial::Abandoned;

    state = State::Stim;
    // Drawn from its own dice, apart from the stimulus, so a trial repeated after a pause may show
    // another face.
    const QString face = (stim.gender == "M" ? maleDice : femaleDice).Next();
    const Picture slot = probe.up ? probeSlotUp : probeSlotDown;
    stimImage.SetSprite(Assets::Url(Format("Sprites/{0}_{1}_C", face, stim.emotion)));
    slot.SetSprite(Assets::Url(probe.left ? "FaceOff/ArrowLeft" : "FaceOff/ArrowRight"));
    WriteWindow(responseWindow);
    SetActive(true, {cue, responsePanel, stimImage, slot});
    co_await EndOfFrame();
    // Written after the end of the frame that turned the pictures on, so that the markers do not
    // run ahead of the screen. Responses open after them.
    marker->Write(emotionLSLCodes[Format("{0}_{1}", stim.emotion, stim.gender)]);
    marker->Write(probe.code);
    OpenResponses();
    co_await WaitForSecondsOrPause(shownFor);
    co_await EndOfFrame();
    if (pauseGame)
        co_return Trial::Abandoned;

    SetActive(false, {stimImage, slot, cue});
    co_await EndOfFrame();
    marker->Write(TaskConfig::LSL::EVENT_OFF);
    co_await WaitForResponse(responseWindow / 1000.0 - shownFor);
    state = State::Reward;                         // so that the pause button waits out the feedback
    const bool judged = co_await CloseResponses(); // a late tap still finds its button
    SetActive(responsePanel, false);
    if (!judged)
        co_return Trial::Abandoned;

    // From here the trial counts, so this is where its stimulus leaves the dice.
    const bool accurate = IsAccurateResponse(stimDice.Next(), GivenResponse());
    Judge(accurate, stim.emotion == "NE");
    co_await ShowFeedback(accurate);
    co_return Trial::Judged;
}
