/*
 * Starts or reverses a list of expanding blocks together.
 */
#pragma once

#include "ui/motion/ExpandInAnimation.h"

class ExpandInAnimationGroup : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<ExpandInAnimation> animations READ Animations)
public:
    Q_INVOKABLE void ShowAll() { std::ranges::for_each(animations, &ExpandInAnimation::StartAnimation); }
    Q_INVOKABLE void HideAll() { std::ranges::for_each(animations, &ExpandInAnimation::ReverseAnimation); }

private:
    /* The property works directly on the member list, so blocks added in QML are included in the
       next `ShowAll` or `HideAll`. */
    QQmlListProperty<ExpandInAnimation> Animations() { return {this, &animations}; }

    QList<ExpandInAnimation*> animations;
};
