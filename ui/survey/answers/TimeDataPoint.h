/*
 * Joins the choices of two dropdowns and a button group into one text.
 */
#pragma once

#include "core/base/ComponentExtensions.h"
#include "ui/survey/answers/DataPoint.h"
#include "ui/survey/widgets/TabButtonGroup.h"

/// A time of day: "10:30pm". Empty until the hour is chosen.
class TimeDataPoint : public DataPoint {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* hours MEMBER hours)
    Q_PROPERTY(QQuickItem* minutes MEMBER minutes)
    Q_PROPERTY(TabButtonGroup* ampm MEMBER ampm)
public:
    QString Value() const override {
        using ComponentExtensions::SelectedText;
        // Index 0 is the placeholder. Only the hour is checked here; the minutes and the half of
        // the day go into the text as they stand.
        if (hours.Value() == 0)
            return {};
        return SelectedText(hours) + ':' + SelectedText(minutes) + ampm->Value();
    }

    // Public, since `SleepDurationDataPoint` computes with the separate parts instead of parsing
    // the text.
    Dropdown hours, minutes;
    TabButtonGroup* ampm = nullptr;
};
