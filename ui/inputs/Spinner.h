/*
 * Holds a whole number that two buttons step up and down. Both steps go through one private
 * setter, which clamps, writes the label and signals a change.
 */
#pragma once

#include "ui/inputs/LongPress.h"
#include "ui/inputs/QVInputField.h"

/// A whole number in a range, changed by two buttons. `NumberStepper` is its look.
class Spinner : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LongPress* plus MEMBER plus)
    Q_PROPERTY(LongPress* minus MEMBER minus)
    Q_PROPERTY(QVInputField* label MEMBER label)
    Q_PROPERTY(int minValue MEMBER minValue)
    Q_PROPERTY(int maxValue MEMBER maxValue)
    Q_PROPERTY(int value MEMBER value NOTIFY ValueChanged)
public:
    int Value() const { return value; }
    void IncrementValue() { SetValue(value + 1); }
    void DecrementValue() { SetValue(value - 1); }

signals:
    // A step past either end of the range leaves the value alone and raises nothing.
    void ValueChanged();

protected:
    void OnCreate() override;

private:
    void SetValue(int wanted);

    LongPress *plus = nullptr, *minus = nullptr;
    QVInputField* label = nullptr;
    // With both limits left at 0, the value is pinned to 0.
    int minValue = 0, maxValue = 0, value = 0;
};
