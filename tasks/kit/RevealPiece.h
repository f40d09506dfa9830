#pragma once

#include "platform/scene/Component.h"

/// One tile of a `Reveal` board's cover.
class RevealPiece : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// 1 while the tile covers its part of the picture, 0 once it is gone.
    Q_PROPERTY(double strength READ Strength NOTIFY progressChanged)

public:
    struct Duration {
        static constexpr double NORMAL = 0.2, FAST = 0.2;
    };

    /// Shows the tile over `seconds`, or hides it when they are negative. Replaces a running animation.
    void DoAnim(double seconds, Callback<> completion);
    void StartAnimating() { isAnimating = true; }
    void Reset();

    bool IsAnimating() const { return isAnimating; }
    double Strength() const { return std::clamp(progress, 0.0, 1.0); }
    double Progress() const { return progress; }
    void SetProgress(double value);

signals:
    void progressChanged();

private:
    void OnFrame() override;

    bool isAnimating = false;
    double duration = Duration::NORMAL;
    double progress = 1;
    Callback<> onComplete;
};
