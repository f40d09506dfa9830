#pragma once

#include <QString>

/// The configuration of an external EEG recorder, which makes it record next to a participant's data files.
struct EegResource {
    static QString Path();
    static void WriteEegFileFor(const QString& pid);
};
