/*
 * Decides at start-up whether the participant sees the language choice at all. With no stored
 * locale the options fade in and a routine previews one locale after another; with one stored, the
 * screen fades on to the next scene. A choice in the dropdown and the continue button both stop
 * that routine before they set the locale, so that no later preview replaces it.
 */
#include "participant/startup/SelectLanguage.h"

#include "core/base/ExtensionMethods.h"
#include "platform/loop/Tween.h"
#include "platform/scene/Stage.h"
#include "platform/storage/Preferences.h"

namespace {
constexpr double READ_SECONDS = 1, TEXT_FADE_SECONDS = 0.5, GAP_SECONDS = 0.3;
} // namespace

void SelectLanguage::OnCreate() {
    Loop::Get().SetTimeScale(1);
    fade = GetComponent<Fade>(Find("Fade"));
}

void SelectLanguage::OnStart() {
    ExtensionMethods::Hide(Item());
    if (Preferences::GetString(Localization::PREFERENCE_KEY).isEmpty()) {
        AnimateOptions();
    } else {
        // The hidden item could still take input while the fade runs, so it is disabled too.
        Item()->setEnabled(false);
        FadeInPreloader();
    }
}

void SelectLanguage::AnimateOptions() {
    ExtensionMethods::FadeIn(Item());
    // Once: the dropdown fills again each time it is shown. Its first filling is no choice.
    const auto listen = [this] {
        localeDropDown->dropdown.OnValueChanged({this, &SelectLanguage::DidChoose});
    };
    // A dropdown that is already filled may have sent its signal before, so listening then starts
    // at once.
    if (localeDropDown->dropdown.Options().isEmpty())
        connect(localeDropDown, &LocaleDropdown::InitComplete, this, listen, Qt::SingleShotConnection);
    else
        listen();
    localeChangeAnim = StartRoutine(CycleLanguages());
}

Routine SelectLanguage::CycleLanguages() {
    co_await WaitUntil([] { return Localization::Get().IsInitialized(); });
    for (int position = 1; position < INT_MAX; ++position) {
        co_await WaitForSeconds(READ_SECONDS);
        FadeTexts(0, TEXT_FADE_SECONDS);
        // Waits out the fade, so that the texts change language while invisible. A round takes 1 +
        // 0.5 + 0.3 = 1.8 seconds, and the fade back in runs into the next reading second.
        co_await WaitForSeconds(TEXT_FADE_SECONDS);
        Localization::Get().PreviewLocale(GetLocale(position));
        co_await WaitForSeconds(GAP_SECONDS);
        FadeTexts(1, TEXT_FADE_SECONDS);
    }
}

void SelectLanguage::FadeTexts(double opacity, double seconds) {
    for (const QVariant& object : fadeObjects)
        Tween::Fade(object.value<QQuickItem*>(), opacity, seconds);
}

void SelectLanguage::DidChoose(int position) {
    localeChangeAnim.Stop();
    Guarded([=] { SetLocale(GetLocale(position)); });
    // The cycling may have been stopped with the texts faded out, so they are brought back.
    Invoke(GAP_SECONDS, [this] { FadeTexts(1, ExtensionMethods::FADE_SECONDS); });
}

void SelectLanguage::DidTapContinue() {
    localeChangeAnim.Stop();
    // Takes the dropdown's value, not the locale that was last previewed.
    Guarded([this] { SetLocale(GetLocale(localeDropDown->dropdown.Value())); });
    LoadPreloader();
}

QString SelectLanguage::GetLocale(int position) {
    const auto& locales = Localization::AvailableLocales();
    // Wraps round: with three locales, positions 1, 2, 3 and 4 give indexes 1, 2, 0 and 1. The
    // list must not be empty.
    return locales[position % locales.size()].code;
}

void SelectLanguage::LoadPreloader() {
    Stage::Get().LoadScene("Preloader");
}
