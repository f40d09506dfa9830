#pragma once

#include "platform/base/Installed.h"

#include <QHash>
#include <QString>

/// The addresses, accounts and keys supplied with the build. Values must never be logged.
class BuildSettings : public Installed<BuildSettings> {
public:
    /// Reads the file that was chosen at configure time: one JSON object of names and values.
    BuildSettings();

    /// Fails, naming the setting, when the file lacks it.
    QString Text(const QString& name) const;
    /// False when the file lacks it.
    bool Flag(const QString& name) const { return values.value(name) == "true"; }
    void Override(const QString& name, const QString& value) { values[name] = value; }

private:
    QHash<QString, QString> values;
};
