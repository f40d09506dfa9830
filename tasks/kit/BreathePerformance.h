#pragma once

#include "platform/scene/Component.h"

/// The level and the focus meter after a round. A rise is counted up and a fall shows at once.
/// `FocusGauge` is its piece.
class BreathePerformance : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int levelAsInteger MEMBER levelAsInteger NOTIFY updated)
    Q_PROPERTY(int focusAsInteger MEMBER focusAsInteger NOTIFY updated)
    Q_PROPERTY(double meterFill MEMBER meterFill NOTIFY updated)

public:
    double Level() const { return level.target; }
    void SetLevel(double value) { Aim(level, value); }
    double Focus() const { return focus.target; }
    void SetFocus(double percent) { Aim(focus, percent); }
    void Reset();
    void UpdateUI();

    // What is shown.
    int levelAsInteger = 0;
    int focusAsInteger = 0;
    double meterFill = 0;

signals:
    void updated();

private:
    struct Counter {
        void Advance(double seconds);

        double perSecond;
        double target = 0, shown = 0;
        bool isComplete = true;
    };

    void OnFrame() override;
    void Aim(Counter& counter, double target);

    Counter level{5}, focus{30};
};
