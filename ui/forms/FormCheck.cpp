/*
 * Collects the outcome of a form's checks and focuses one failing field at the end. Fields are
 * numbered by their first check, from the bottom up, so a greater index means a higher place on
 * the form.
 */
#include "ui/forms/FormCheck.h"

#include "ui/inputs/QVInputField.h"

QString FormCheck::Trim(QVInputField* field) {
    field->SetText(field->Text().trimmed());
    return field->Text();
}

bool FormCheck::NotBlank(QVInputField* field, const QString& key, const QStringList& replacements) {
    return Expect(field, !Trim(field).isEmpty(), key, replacements);
}

bool FormCheck::Expect(QVInputField* field, bool condition, const QString& key,
                       const QStringList& replacements) {
    if (!checked.contains(field))
        checked << field;
    if (!condition) {
        field->ShowError(key, replacements);
        // If C, B and A are checked in that order and C and A fail, the index goes from 0 to 2,
        // and `Finish` focuses A.
        topmostFailure = std::max(topmostFailure, checked.indexOf(field));
    }
    return condition;
}

bool FormCheck::Finish() const {
    if (topmostFailure >= 0)
        checked[topmostFailure]->ShowFocus();
    return topmostFailure < 0;
}
