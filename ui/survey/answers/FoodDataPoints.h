#pragma once

#include "ui/survey/answers/DataPoint.h"

/// Those of several whole amounts that are above 0: "Rice/2;Fruit/1".
class FoodListDataPoint : public DataPoint {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QQmlListProperty<DataPoint> dataPoints READ DataPoints)
public:
    QString Value() const override;
    int Sum() const;

private:
    QQmlListProperty<DataPoint> DataPoints() { return {this, &dataPoints}; }

    QList<DataPoint*> dataPoints;
};

/// The sum of a list's amounts.
class FoodSumDataPoint : public DataPoint {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(FoodListDataPoint* dataPointList MEMBER dataPointList)
public:
    QString Value() const override { return ToText(dataPointList->Sum()); }

private:
    FoodListDataPoint* dataPointList = nullptr;
};

// Amounts from sliders and from spinners are listed and summed alike.

class FoodSliderListDataPoint : public FoodListDataPoint {
    Q_OBJECT
    QML_ELEMENT
};

class FoodSpinnerListDataPoint : public FoodListDataPoint {
    Q_OBJECT
    QML_ELEMENT
};

class FoodSliderSumDataPoint : public FoodSumDataPoint {
    Q_OBJECT
    QML_ELEMENT
};

class FoodSpinnerSumDataPoint : public FoodSumDataPoint {
    Q_OBJECT
    QML_ELEMENT
};
