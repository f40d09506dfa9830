#pragma once

#include <QStringList>

class QVInputField;

/// One round of a form's validation. Check the fields from the last to the first, then call `Finish`.
class FormCheck {
public:
    /// Trims the field in place, and gives its text.
    static QString Trim(QVInputField* field);

    // Each shows `key` on a field that fails, and tells whether it passed.
    /// Trims the field in place; fails when nothing is left.
    bool NotBlank(QVInputField* field, const QString& key, const QStringList& replacements = {});
    bool Expect(QVInputField* field, bool condition, const QString& key,
                const QStringList& replacements = {});

    /// Gives the focus to the topmost failing field. True when none failed.
    [[nodiscard]] bool Finish() const;

private:
    /// In the order of their first check, so from the bottom up: a second check of a field below
    /// (two fields that must match) does not make that field the topmost.
    QList<QVInputField*> checked;
    qsizetype topmostFailure = -1;
};
