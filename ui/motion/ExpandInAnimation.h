#pragma once

#include "platform/scene/Component.h"

/// Grows a block from no height while fading it in. It starts collapsed and inactive.
///
/// It drives the property `expansion`, 0 to 1, of the items on and below its object that have one, so that
/// the full height can follow the text and the window. `ExpandingBlock` is such an item.
class ExpandInAnimation : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double animationTime MEMBER animationTime)
public:
    void StartAnimation();
    void ReverseAnimation();
    void ResetAnimation();
    /// Stops the growing, but not the fade.
    void StopAnimation();

    double animationTime = 3;

protected:
    void OnCreate() override;

private:
    void ExpandTo(double expansion);

    QList<QQuickItem*> layouts;
    QList<RoutineHandle> resizes;
};
