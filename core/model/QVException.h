#pragma once

#include <QStringList>

/// What a failed backend or synchronisation call hands to its completion. A value: it is never thrown.
struct QVException {
    enum class Severity { NORMAL = 0, CRITICAL = 1 };

    explicit QVException(QString message, QStringList messageParams = {},
                         Severity severity = Severity::NORMAL)
        : message(std::move(message)), messageParams(std::move(messageParams)), severity(severity) {}

    QString ToString() const { return message; }

    QString message; ///< a localisation key, or the server's code or text used as one
    QStringList messageParams;
    Severity severity;
    /// The status of the backend's answer that this failure came from; 0 when no answer came.
    int status = 0;
};
