/*
 * Turns a verdict into the outline's visibility and hands it back, so that `IsValid` can mark and
 * answer in one step.
 */
#include "ui/survey/validators/Validator.h"

void Validator::OnSelect() {
    RemoveErrorMarker();
    emit OnInputSelect(this);
}

bool Validator::Mark(bool valid) {
    if (outline)
        SetActive(outline, !valid);
    return valid;
}

bool Validator::AreAllValid(const QList<Validator*>& validators) {
    // Counts rather than using `all_of`, which would stop at the first invalid one and leave the
    // rest unmarked. An empty list is valid.
    return std::ranges::count_if(validators, &Validator::IsValid) == validators.size();
}
