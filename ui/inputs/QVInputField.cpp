/*
 * Drives the underline, hint and error around a text input. The underline follows the input's
 * selection, while the hint and the error take turns in view unless `alwaysShowHint` keeps the
 * hint there. Any of the three items may be absent; hiding an error then skips the fades but still
 * runs its completion.
 */
#include "ui/inputs/QVInputField.h"

#include "core/base/ComponentExtensions.h"
#include "platform/loop/Tween.h"
#include "ui/motion/Anim.h"

void QVInputField::OnCreate() {
    overline = overline ? overline : TryChild("Overline");
    hint = hint ? hint : TryChild("Hint");
    error = error ? error : TryChild("Error");
    if (overline)
        Tween::SetScale(overline, {0, 1});
    if (hint)
        ExtensionMethods::Show(hint);
    if (error)
        ExtensionMethods::Hide(error);
    Input().OnSelectionChanged({this, [this](bool selected) { ScaleOverline(selected ? 1 : 0); }});
}

void QVInputField::ShowFocus() {
    ScaleOverline(1);
    Input().Select();
}

void QVInputField::HideFocus() {
    ScaleOverline(0);
    Input().Deselect();
}

void QVInputField::ScaleOverline(double width) {
    if (!overline)
        return;
    // Without this, quick changes of focus would leave two tweens pulling at the same scale.
    Tween::Stop(overline);
    Tween::Scale(overline, {width, 1}, 1);
}

void QVInputField::SetHintKey(const QString& key) {
    if (hint)
        ComponentExtensions::SetLocalizedText(hint, key);
}

void QVInputField::ShowError(const QString& key, const QStringList& replacements) {
    if (!error || !hint)
        return;
    Log::Info("{0}", key);
    ComponentExtensions::SetLocalizedText(error, key, replacements);
    if (!alwaysShowHint)
        Anim::FadeAway(hint);
    // The previous error may still be fading out, and would take this one with it.
    ExtensionMethods::FadeIn(error, {.killCurrentAnimation = true});
}

void QVInputField::HideError(Callback<> completion) {
    if (!error || !hint) {
        completion();
        return;
    }
    // The hint comes back only in the completion of the error's fade, so the two do not cross.
    Anim::FadeAway(error, [=, this] {
        if (alwaysShowHint)
            completion();
        else
            ExtensionMethods::FadeIn(hint, {.completion = completion});
    });
}

void QVInputField::HideErrorImmediate(Callback<> completion) {
    if (error && hint) {
        // A fade still under way would go on working against the state set below.
        ExtensionMethods::KillAnimation(error);
        ExtensionMethods::KillAnimation(hint);
        ExtensionMethods::Hide(error);
        if (!alwaysShowHint)
            ExtensionMethods::Show(hint);
    }
    completion();
}

void QVInputField::HideErrors(const QList<QVInputField*>& fields) {
    HideErrors({}, fields);
}

void QVInputField::HideErrors(Callback<> onCompletion, const QList<QVInputField*>& fields) {
    // The count is shared by the copies of this callback, one per field. With three fields it goes
    // 3, 2, 1, 0, and the last field to finish runs `onCompletion`.
    const auto fieldDone = [onCompletion, left = std::make_shared<qsizetype>(fields.size())] {
        if (--*left == 0)
            onCompletion();
    };
    for (QVInputField* field : fields)
        field->HideError({field, fieldDone});
}
