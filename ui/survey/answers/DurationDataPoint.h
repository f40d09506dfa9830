#pragma once

#include "platform/controls/Controls.h"
#include "ui/survey/answers/DataPoint.h"

/// A length of time from two dropdowns, in hours: "1.50". Empty until both are chosen.
class DurationDataPoint : public DataPoint {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* hours MEMBER hours)
    Q_PROPERTY(QQuickItem* minutes MEMBER minutes)
public:
    QString Value() const override;
    std::optional<int> TotalMinutes() const;

private:
    Dropdown hours, minutes;
};
