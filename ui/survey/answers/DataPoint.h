#pragma once

#include "platform/scene/Component.h"

#include <QLocale>

/// Turns one answer of a survey into text that is the same in every language. Hours alone follow the device's
/// number format, with a decimal comma where the device writes one.
class DataPoint : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    /// The answer is named after the data point's object.
    QString Name() const { return Item()->objectName(); }
    virtual QString Value() const { return {}; }
    QString supressableValue() const { return supressValue ? QString() : Value(); }

    bool supressValue = false; ///< the answer lies on a branch that was not taken

protected:
    /// In Western digits, as every number of the data files.
    static QString WithTwoDecimals(double number) {
        return QString::number(number, 'f', 2).replace('.', QLocale().decimalPoint());
    }
};
