/*
 * Brings a message in, waits, then moves and fades it away, with input enabled only until it
 * starts to leave.
 */
#include "ui/toasts/Toast.h"

#include "core/base/ComponentExtensions.h"
#include "platform/loop/Tween.h"
#include "ui/motion/Anim.h"

constexpr double moveMagnitude = 10;

void Toast::OnCreate() {
    QVBehaviour::OnCreate();
    Item()->setEnabled(false);
    ExtensionMethods::Hide(Item());
}

void Toast::SetMessageKey(const QString& key, const QStringList& replacements) {
    ComponentExtensions::SetLocalizedText(textObject, key, replacements);
}

void Toast::Show(double duration) {
    SetActive(Item(), true);
    StartRoutine(Stay(duration));
}

Routine Toast::Stay(double duration) {
    Item()->setEnabled(true);
    Anim::SlideIn(Item(), {0, moveMagnitude});
    ExtensionMethods::FadeIn(Item());
    // The entry animations are not awaited, so their time is part of the duration.
    co_await WaitForSeconds(duration);
    Item()->setEnabled(false);
    Tween::Move(Item(), {0, moveMagnitude}, Anim::time);
    Anim::FadeAway(Item());
}
