/*
 * Finds the parts of a dialog, puts text into them and moves the panel in and out of view.
 * Creation looks the parts up unless they are linked, and hides the error line. `Show` then clears
 * an old error and animates the entry, and `AnimateExit` is the way back. Parts can be missing, so
 * the methods here test a part before they use it.
 */
#include "ui/dialogs/Dialog.h"

#include "core/base/ComponentExtensions.h"
#include "platform/loop/Tween.h"
#include "ui/motion/Anim.h"

using ComponentExtensions::SetLocalizedText;

constexpr double moveMagnitude = 100;

void Dialog::OnCreate() {
    AddStartListeners(Item());
    SetupComponents();
}

void Dialog::SetupComponents() {
    // The panel alone decides: once it is linked, no other part is looked up, and an unlinked one
    // stays null. In the lookup only the error line may be absent, hence `TryChild`.
    if (!HasSetupComponentLinksInEditor()) {
        dialogPanel = Child("DialogBg");
        dialogTitleText = Child("DialogBg/Panel/Title");
        dialogText = Child("DialogBg/Panel/Text");
        error = TryChild("DialogBg/Panel/Error");
    }
    if (error)
        ExtensionMethods::Hide(error);
}

void Dialog::Show() {
    HideError();
    AnimateEntry();
}

void Dialog::AnimateEntry() {
    // An exit that is still under way would deactivate the dialog at its end.
    ExtensionMethods::FadeIn(Item(), {.killCurrentAnimation = true});
    if (dialogPanel)
        Anim::SlideIn(dialogPanel, {0, moveMagnitude});
}

void Dialog::AnimateExit() {
    Anim::FadeAway(Item());
    if (dialogPanel)
        Tween::Move(dialogPanel, {0, moveMagnitude}, Anim::time);
}

void Dialog::SetTitle(const QString& key) {
    if (dialogTitleText)
        SetLocalizedText(dialogTitleText, key);
}

void Dialog::SetRawTitleText(const QString& text) {
    if (dialogTitleText)
        dialogTitleText.SetText(text);
}

void Dialog::SetMessage(const QString& key, const QStringList& replacements) {
    if (dialogText)
        SetLocalizedText(dialogText, key, replacements);
}

void Dialog::ShowError(const QString& key, const QStringList& replacements) {
    if (!error)
        return;
    SetLocalizedText(error, key, replacements);
    ExtensionMethods::FadeIn(error, {.killCurrentAnimation = true}); // the last one may be fading out
}

void Dialog::HideError(Callback<> completion) {
    // With no error line, or one that is already transparent, there is nothing to fade, so
    // `completion` runs within this call. Otherwise it is handed to the fade.
    if (error && error->opacity() > 0)
        Anim::FadeAway(error, completion);
    else
        completion();
}

void Dialog::Disable(QQuickItem* part) {
    if (part)
        SetActive(part, false);
}
