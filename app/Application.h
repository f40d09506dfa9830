#pragma once

#include "platform/scene/ScreenFit.h"
#include "platform/scene/Stage.h"
#include "platform/text/Localization.h"

/// One run of Tolvane: its texts, its window, its scenes and the "Session" object.
/// The clock, the device, the generator and the build settings must exist first.
class Application {
public:
    static inline const QString FIRST_SCENE = "LanguageChooser";

    Application();

    /// The typeface of every text; once a process.
    static void LoadFonts();

    Localization localization{":/texts"};
    Stage stage;
    /// The window's sizes on the screen it opens on.
    ScreenFit screenFit;

private:
    void AddScenes();
};
