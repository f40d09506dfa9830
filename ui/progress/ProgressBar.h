#pragma once

#include "platform/controls/Controls.h"
#include "platform/scene/Component.h"

/// A percentage, 0 to 100, that rises toward its target and reports when it arrives.
class ProgressBar : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* loadingBar MEMBER LoadingBar)
    Q_PROPERTY(QQuickItem* loadingText MEMBER LoadingText)
    Q_PROPERTY(bool animateProgress MEMBER animateProgress)
    Q_PROPERTY(bool turnAnimationOnAfterUpdateComplete MEMBER turnAnimationOnAfterUpdateComplete)
    Q_PROPERTY(double speed MEMBER Speed)
    Q_PROPERTY(double progress READ Progress WRITE SetProgress)
public:
    /// The target.
    double Progress() const { return progress; }
    /// The rise starts from the previous target, not from the value shown.
    void SetProgress(double target);
    QColor FillColor() const { return LoadingBar.Color(); }
    void SetFillColor(const QColor& color) { LoadingBar.SetColor(color); }
    void UpdateUI();

    Picture LoadingBar; ///< optional
    Label LoadingText;  ///< optional
    bool animateProgress = false;
    bool turnAnimationOnAfterUpdateComplete = false; ///< what `animateProgress` becomes after a jump
    double Speed = 30;                               ///< percentage points per second

signals:
    /// The bar has reached its target.
    void OnRender(ProgressBar* bar, bool animated);

protected:
    void OnFrame() override;

private:
    double progress = 0;
    double currentProgress = 0;
};
