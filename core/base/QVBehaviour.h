#pragma once

#include "platform/scene/Component.h"

/// The condition of a timed wait.
using WaitDelegate = std::function<bool()>;

/// Base of the composite components. It runs `AfterChildrenStart` only after every component that it awaits
/// has run its own, so screens finish their set-up from the leaves upwards.
///
/// An awaited component on an object that stays inactive holds its parent back for ever: let dialogs and
/// hidden pages load active, and deactivate them in `AfterChildrenStart`.
class QVBehaviour : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr int NO_CHILDREN = -1;

    /// Awaits one more component.
    void WaitForComponentToStart(QVBehaviour* component);

    using Objects = std::initializer_list<QQuickItem*>;
    static void SetActive(bool active, Objects objects);
    static void SetActive(QQuickItem* object, bool active) { ::SetActive(object, active); }
    static void FadeIn(Objects objects);
    /// Deactivates each at the end, as `FadeOutAndDeactivate` does.
    static void FadeOut(Objects objects);
    static void FadeOutAndDeactivate(Objects objects) { FadeOut(objects); }

    /// Ends at once when `seconds` is not above 0 or the condition holds.
    static Wait WaitForSecondsOrCondition(double seconds, WaitDelegate condition);

    static bool IsKeyPressed(Qt::Key key);
    static bool IsStartButtonPressed() { return IsSpaceOrReturnPressed(); }
    static bool IsSpaceOrReturnPressed() {
        return IsKeyPressed(Qt::Key_Space) || IsKeyPressed(Qt::Key_Return);
    }
    static bool IsYesPressed() { return IsLeftPressed() || IsKeyPressed(Qt::Key_Y); }
    static bool IsLeftPressed() { return IsKeyPressed(Qt::Key_Left); }
    static bool IsNoPressed() { return IsRightPressed() || IsKeyPressed(Qt::Key_N); }
    static bool IsRightPressed() { return IsKeyPressed(Qt::Key_Right); }
    static bool IsUpPressed() { return IsKeyPressed(Qt::Key_Up); }
    static bool IsDownPressed() { return IsKeyPressed(Qt::Key_Down); }

signals:
    void OnAfterChildrenStart(QVBehaviour* component);

protected:
    void OnCreate() override;
    void OnStart() override;
    virtual void AfterChildrenStart() {}
    void WindupStart();

    /// Awaits the nearest `QVBehaviour` on every branch below `root`.
    void AddStartListeners(QQuickItem* root);

private:
    void ChildStarted(QVBehaviour* component);

    int childrenAwaitingStart = NO_CHILDREN;
};
