#pragma once

#include "platform/base/Format.h"

namespace Model {

/// The outcome of a model check: valid, or the first rule that failed.
struct ValidationResult {
    static ValidationResult Valid() { return {true, {}, {}}; }
    static ValidationResult Invalid(const QString& messageKey, const QStringList& replacements = {}) {
        return {false, messageKey, replacements};
    }

    QString ToString() const {
        return Format("ValidationResult(isValid: {0}, messageKey: {1}, replacements: {2})", isValid,
                      messageKey, replacements.join(", "));
    }

    bool isValid = true;
    QString messageKey;
    QStringList replacements;
};

} // namespace Model
