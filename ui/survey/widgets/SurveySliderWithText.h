/*
 * Keeps a text in step with a slider through a listener added at creation.
 */
#pragma once

#include "core/util/MathUtils.h"
#include "platform/controls/Controls.h"
#include "platform/scene/Component.h"

/// Shows a slider's value times `multiplier` as a whole number.
class SurveySliderWithText : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* slider MEMBER slider)
    Q_PROPERTY(QQuickItem* text MEMBER text)
    Q_PROPERTY(int multiplier MEMBER multiplier)
public:
    // Multiplied before rounding: 0.73 with a multiplier of 10 shows 7, while rounding first would
    // show 10.
    void UpdateText() { text.SetText(ToText(MathUtils::RoundToInt(slider.Value() * multiplier))); }

protected:
    void OnCreate() override {
        slider.OnValueChanged({this, [this](double) { UpdateText(); }});
        // Fills the text once, so that it is right before the slider first moves.
        UpdateText();
    }

private:
    Slider slider;
    Label text;
    int multiplier = 1;
};
