#pragma once

#include "tasks/base/QVAssessment.h"

class AudioSource;
class VideoPlayer;

/// A passive task: one video with sound, and a note of how long each took to start.
/// The screen opens on its mobile panel, from which the participant goes back or on to the video.
class LionCage : public QVAssessment {
    Q_OBJECT
    QML_ELEMENT
public:
    QString GameName() const override { return "LionCage"; }
    void GoHome() { FadeToPortal(); }

    // The steps of the block, for scenes that bind them themselves.
    Q_INVOKABLE void StartProfiling() { isProfiling = true; }
    Q_INVOKABLE void StopProfiling() { isProfiling = false; }
    Q_INVOKABLE bool HasCompletedProfiling() const { return videoLoadLatency >= 0 && audioLoadLatency >= 0; }
    Q_INVOKABLE void UnpauseGame() { pauseGame = false; }
    Q_INVOKABLE void StopVideoPlayer();
    Q_INVOKABLE void StartVideoPlay();
    Q_INVOKABLE void WriteStartMarker(int startCode);
    Q_INVOKABLE void StartGameTimer() { gameTimer.StartTimer(); }
    Q_INVOKABLE void SetGameStateToStim() { state = State::Stim; }
    Q_INVOKABLE void LogStartTime();

private:
    BlockCodes Codes() const override;
    bool PlaysSound() const override { return true; }
    void OnStart() override;
    void OnFrame() override;
    void SetupBlock() override;
    void InitGame() override;
    Routine StartGame(int startCode) override;

    void SetupMobilePanel();
    void SetupVideoPlayer();
    void SetupProfilingCSV();
    void SetupMobile();
    void Profile();
    void DidFinishClip();
    void DidFailToPlay(const QString& reason);

    VideoPlayer* videoPlayer = nullptr;
    AudioSource* audioPlayer = nullptr;
    QQuickItem* mobilePanel = nullptr;

    std::optional<DataFile> profile;
    bool isProfiling = false;
    int videoLoadLatency = -1, audioLoadLatency = -1; ///< milliseconds, once measured
    double startTapTime = 0;
    QString startTapTimestamp;
};
