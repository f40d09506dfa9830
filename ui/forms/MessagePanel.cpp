/*
 * Writes a localized message in the colour of its status and fades its panel in and out. A timed
 * message goes through the same setter as a plain one and then schedules its own fade-out.
 */
#include "ui/forms/MessagePanel.h"

#include "core/base/ComponentExtensions.h"
#include "core/base/ExtensionMethods.h"

void MessagePanel::SetStatusMessageKey(Status value, const QString& key, const QStringList& replacements) {
    status = value;
    Text().SetColor(ColorForStatus(status));
    ComponentExtensions::SetLocalizedText(Text(), key, replacements);
}

void MessagePanel::SetStatusMessageKeyAndFadeOutIn(Status value, double seconds, const QString& key,
                                                   const QStringList& replacements) {
    // An earlier timer would cut the new message short: with 5 seconds set at 0 and again at 3,
    // the panel would fade at 5 instead of 8.
    pendingFadeOut.Stop();
    SetStatusMessageKey(value, key, replacements);
    pendingFadeOut = Invoke(seconds, [this] { FadeOut(); });
}

void MessagePanel::Hide() {
    // A fade still running could change the panel again after it is hidden, so it is ended first.
    ExtensionMethods::KillAnimation(Item());
    ExtensionMethods::Hide(Item());
}

void MessagePanel::FadeIn() {
    // A failure that is known at once must not be taken away by the fade-out of the previous one.
    ExtensionMethods::FadeIn(Item(), {.killCurrentAnimation = true});
}

void MessagePanel::FadeOut() {
    ExtensionMethods::FadeOut(Item(), {.killCurrentAnimation = true});
}

QColor MessagePanel::ColorForStatus(Status value) const {
    return value == Status::ERROR ? errorColor : value == Status::WARNING ? warningColor : normalColor;
}
