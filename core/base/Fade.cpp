#include "core/base/Fade.h"

#include "core/base/ExtensionMethods.h"

void Fade::FadeIn(Handler completion) {
    ExtensionMethods::FadeIn(Item(), {.resetAtStart = true, .completion = std::move(completion)});
}

void Fade::FadeOut(Handler completion) {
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
