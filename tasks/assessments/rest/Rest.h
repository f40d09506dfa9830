#pragma once

#include "tasks/base/QVAssessment.h"

class AudioSource;

/// A resting recording: the participant sits still for a fixed time, however often it is paused.
class Rest : public QVAssessment {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString blockCompleteChime MEMBER blockCompleteChime)
public:
    QString GameName() const override { return "Rest"; }
    /// Its chime tells the participant, who may have closed their eyes, that it has ended.
    bool PlaysSound() const override { return true; }
    Q_INVOKABLE void DidTapLevelUpOk() { EndGame(); }

private:
    BlockCodes Codes() const override;
    void OnStart() override;
    void SetupBlock() override;
    void InitGame() override { ShowPanel(gameStatePanel); }
    Routine StartGame(int startCode) override;
    void EndGame() override;

    QString blockCompleteChime;
    AudioSource* audioSource = nullptr;
};
