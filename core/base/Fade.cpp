#include "core/base/Fade.h"

#include "core/base/ExtensionMethods.h"
#include "core/base/InputShield.h"

void Fade::FadeIn(Handler completion) {
    if (Item()->objectName() == "Fade") // panels and menus fade with this component too
        InputShield::Raise(Item());
    ExtensionMethods::FadeIn(Item(), {.resetAtStart = true, .completion = std::move(completion)});
}

void Fade::FadeOut(Handler completion) {
    InputShield::Lower(Item());
    ExtensionMethods::FadeOut(Item(), {.resetAtStart = true, .completion = std::move(completion)});
}

void Fade::FadeTransition(Handler fadeInHandler, Handler fadeOutHandler) {
    FadeIn([=, this] {
        // A failing handler must not leave the screen covered.
        if (fadeInHandler)
            Guarded(fadeInHandler);
        FadeOut(fadeOutHandler);
    });
}

void SceneFade::OnCreate() {
    if (FindAllWithTag("scenefade").size() > 1)
        Destroy(Item());
    else
        KeepAcrossScenes(Item());
}
