#pragma once

#include "platform/controls/Controls.h"
#include "platform/scene/Component.h"

/// A speech bubble above `anchor`. `ToolTipView` is its look.
class ToolTip : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* anchor MEMBER anchor)
    Q_PROPERTY(bool hideOnClick MEMBER hideOnClick)
    Q_PROPERTY(double hideAfterDelay MEMBER hideAfterDelay)
public:
    QString Text() const { return Bubble().Text(); }
    void SetText(const QString& text) { Bubble().SetText(text); }
    bool IsShowing() const { return isShowing; }
    /// Shows or hides it at the end of the frame. At a new anchor it always shows.
    void Toggle();

    QPointer<QQuickItem> anchor; ///< a button linked in the scene toggles the tooltip itself
    bool hideOnClick = false;
    double hideAfterDelay = 0; ///< above 0, it hides itself after 5 s

protected:
    void OnCreate() override;

private:
    Label Bubble() const { return Child("Bubble/Text"); }
    Routine ToggleAtEndOfFrame();
    void Place();

    bool isShowing = false;
    QPointer<QQuickItem> previousAnchor;
    RoutineHandle pendingToggle, pendingHide;
};
