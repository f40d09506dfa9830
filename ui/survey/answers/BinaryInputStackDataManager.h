/*
 * Sets a flag on two lists of data points, which `supressableValue` turns into an empty text when
 * the survey is written. Each call sets both lists, so going from one branch to the other also
 * frees the one blanked before. The widgets keep their input, and `Reset` brings every answer
 * back.
 */
#pragma once

#include "ui/survey/answers/DataPoint.h"

/// Blanks the answers on the branch of a yes/no question that was not taken.
class BinaryInputStackDataManager : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<DataPoint> yesDataPoints READ YesDataPoints)
    Q_PROPERTY(QQmlListProperty<DataPoint> noDataPoints READ NoDataPoints)
public:
    Q_INVOKABLE void SupressYes() { Supress(true, false); }
    Q_INVOKABLE void SupressNo() { Supress(false, true); }
    Q_INVOKABLE void Reset() { Supress(false, false); }

private:
    QQmlListProperty<DataPoint> YesDataPoints() { return {this, &yesDataPoints}; }
    QQmlListProperty<DataPoint> NoDataPoints() { return {this, &noDataPoints}; }

    void Supress(bool yes, bool no) {
        for (DataPoint* answer : yesDataPoints)
            answer->supressValue = yes;
        for (DataPoint* answer : noDataPoints)
            answer->supressValue = no;
    }

    QList<DataPoint*> yesDataPoints, noDataPoints;
};
