#pragma once

#include "core/base/Fade.h"
#include "platform/text/Localization.h"
#include "ui/dialogs/ExitConfirmationDialog.h"
#include "ui/inputs/LocaleDropdown.h"

/// The first screen. It cycles through the languages until one is picked, or moves on when one is remembered.
class SelectLanguage : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList fadeObjects MEMBER fadeObjects)
    Q_PROPERTY(LocaleDropdown* localeDropDown MEMBER localeDropDown)
    Q_PROPERTY(ExitConfirmationDialog* exitConfirmationDialog MEMBER exitConfirmationDialog)

public:
    Q_INVOKABLE void DidTapContinue();
    Q_INVOKABLE void DidTapExit() { exitConfirmationDialog->Show(); }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    static QString GetLocale(int position);
    static void SetLocale(const QString& locale) { Localization::Get().SelectLocale(locale); }
    static void LoadPreloader();
    void FadeInPreloader() { fade->FadeIn(LoadPreloader); }
    void AnimateOptions();
    Routine CycleLanguages();
    /// A change of the dropdown's value stops the cycling.
    void DidChoose(int position);
    void FadeTexts(double opacity, double seconds);

    QVariantList fadeObjects;
    LocaleDropdown* localeDropDown = nullptr;
    ExitConfirmationDialog* exitConfirmationDialog = nullptr;
    Fade* fade = nullptr;
    RoutineHandle localeChangeAnim;
};
