#pragma once

#include "ui/survey/answers/WidgetDataPoints.h"

/// Another data point's value after a "Yes", and empty otherwise.
class OptionalDataPoint : public DataPoint {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TabButtonGroupDataPoint* yesno MEMBER yesno)
    Q_PROPERTY(DataPoint* dataPoint MEMBER dataPoint)
public:
    QString Value() const override { return yesno->Value() == "Yes" ? dataPoint->Value() : QString(); }

private:
    TabButtonGroupDataPoint* yesno = nullptr;
    DataPoint* dataPoint = nullptr;
};
