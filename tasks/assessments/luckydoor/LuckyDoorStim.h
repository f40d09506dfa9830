#pragma once

#include "platform/controls/Controls.h"
#include "platform/scene/Component.h"

/// A door, with the number on its plate.
class LuckyDoorStim : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    QString Text() const { return Label(Child("Text")).Text(); }
    void SetText(const QString& text) { Label(Child("Text")).SetText(text); }
};
