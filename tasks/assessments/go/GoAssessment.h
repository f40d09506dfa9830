#pragma once

#include "core/util/Dice.h"
#include "tasks/assessments/go/GoDeck.h"
#include "tasks/base/TimedAssessment.h"

/// What Go Green and Go Wait share: a picture flashes above or below the cue, and the one response is a tap.
/// Its scene is a `GoFrame`.
class GoAssessment : public TimedAssessment {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString pictures MEMBER pictures)
public:
    void DidTapScreen();

protected:
    explicit GoAssessment(GoDeck deck) : deck(deck) {}

    /// Sets `trialCount` and the deck of a practice or fixed-length block.
    template <typename Schedule>
    void DealBlock() {
        trialCount = isPracticing ? Schedule::PRACTICE_TRIALS : Schedule::TRIALS_PER_BLOCK;
        Deal(Schedule::TARGET_TRIALS_IN_BLOCK.at(blockIndex));
    }
    /// The cue, then the stimulus, up to the marker of its end. False when a pause abandons the trial.
    RoutineOf<bool> FlashStimulus(double cueSeconds, double stimSeconds);
    /// Judges the trial and shows a frown, a smiley or, for a `quick` answer, two.
    Routine Reward(bool accurate, bool quick);

    void OnStart() override;

    GoDeck deck;
    Dice<GoDeck::Stim> stimDice;
    int responseTime = 0; ///< milliseconds from the stimulus's onset to the tap, once `didRespond`

private:
    void Deal(int targetTrials);
    void HideTrialElements() override;
    void HandleResponseKeys() override;

    QString pictures; ///< the resource folder
    Picture stimImageUpper, stimImageLower;
    QQuickItem *smiley = nullptr, *twoSmileys = nullptr, *frown = nullptr;
};
