#pragma once

#include "platform/controls/Controls.h"
#include "ui/inputs/Spinner.h"
#include "ui/survey/answers/DataPoint.h"

// The data points that give the number on a slider or a spinner.

class SliderDataPoint : public DataPoint {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* slider MEMBER slider)
    Q_PROPERTY(int multiplier MEMBER multiplier)
public:
    // In single precision, which drops the rounding error of a snapped position.
    QString Value() const override { return ToText(float(slider.Value() * multiplier)); }

private:
    Slider slider;
    int multiplier = 1;
};

/// The slider's own value.
class FoodSliderDataPoint : public DataPoint {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* slider MEMBER slider)
public:
    QString Value() const override { return ToText(float(slider.Value())); }

private:
    Slider slider;
};

class SpinnerDataPoint : public DataPoint {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Spinner* spinner MEMBER spinner)
    Q_PROPERTY(int multiplier MEMBER multiplier)
public:
    QString Value() const override { return ToText(spinner->Value() * multiplier); }

private:
    Spinner* spinner = nullptr;
    int multiplier = 1;
};
