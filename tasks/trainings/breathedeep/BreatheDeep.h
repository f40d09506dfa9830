#pragma once

#include "platform/media/AudioSource.h"
#include "tasks/base/QVTraining.h"
#include "tasks/kit/Reveal.h"
#include "tasks/trainings/breathedeep/BreatheDeepBinList.h"

/// Deep breathing for the length of the session, while a picture is uncovered by the clock alone.
class BreatheDeep : public QVTraining {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AudioSource* blockCompleteChime MEMBER blockCompleteChime)
    Q_PROPERTY(Reveal* reveal MEMBER reveal)
public:
    static constexpr double FEEDBACK_DURATION_IN_SECONDS = 1, FIRST_REVEAL_AT = 75, REVEAL_GAP = 150;

    QString GameName() const override { return "BreatheDeep"; }
    /// Its chime tells the participant, who may have closed their eyes, that it has ended.
    bool PlaysSound() const override { return true; }

    Q_INVOKABLE void DidTapScreen();

private:
    BlockCodes Codes() const override;
    void OnStart() override;
    void OnFrame() override;
    void SetupBlock() override;
    void InitGame() override;
    Routine StartGame(int startCode) override;
    void EndGame() override;

    /// How many pieces each step uncovers.
    int BoardLength() const;
    void RevealWhenDue();
    Routine ShowFeedback();
    void EndBlock();
    void ShowProgress();

    AudioSource* blockCompleteChime = nullptr;
    Reveal* reveal = nullptr;
    QQuickItem* feedback = nullptr;
    QQuickItem* responsePanel = nullptr;

    int sessionDurationInSeconds = 0;
    double nextRevealAt = FIRST_REVEAL_AT;
    BreatheDeepBinList binList;
};
