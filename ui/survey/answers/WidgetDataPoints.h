/*
 * Adapts survey widgets to `DataPoint`. The widget is looked up on each call and nothing is stored
 * here, so a value is the choice of that moment.
 */
#pragma once

#include "core/base/ComponentExtensions.h"
#include "ui/survey/answers/DataPoint.h"
#include "ui/survey/widgets/SurveyColorRatingsInput.h"
#include "ui/survey/widgets/SurveyStarRatingsInput.h"
#include "ui/survey/widgets/TabButtonGroup.h"

// The data points that give the value of the widget on their own object.

class ColorRatingsDataPoint : public DataPoint {
    Q_OBJECT
    QML_ELEMENT
public:
    // Before a choice the scale's value is 0, so an unanswered scale is written as a number and
    // not as an empty text.
    QString Value() const override { return ToText(GetComponent<SurveyColorRatingsInput>(Item())->Value()); }
};

class StarRatingDataPoint : public DataPoint {
    Q_OBJECT
    QML_ELEMENT
public:
    QString Value() const override { return ToText(GetComponent<SurveyStarRatingsInput>(Item())->Value()); }
};

class DropdownDataPoint : public DataPoint {
    Q_OBJECT
    QML_ELEMENT
public:
    QString Value() const override { return ComponentExtensions::SelectedText(Item()); }
};

class TabButtonGroupDataPoint : public DataPoint {
    Q_OBJECT
    QML_ELEMENT
public:
    // `OptionalDataPoint` compares this text with "Yes", so renaming a button's value also changes
    // which answers are written.
    QString Value() const override { return GetComponent<TabButtonGroup>(Item())->Value(); }
};
