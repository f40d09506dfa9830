#pragma once

#include "ui/survey/answers/DataPoint.h"

/// A survey's answers, in the order of its file.
class SurveyDataPoints : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<DataPoint> dataPoints READ DataPoints)
public:
    /// Writes a new answers file, whole or not at all. Throws `Error` when it cannot.
    void WriteToCSV(const QString& pid, int session, const QString& gameName) const;

private:
    QQmlListProperty<DataPoint> DataPoints() { return {this, &dataPoints}; }

    QList<DataPoint*> dataPoints;
};
