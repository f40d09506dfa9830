#pragma once

#include "platform/scene/Component.h"

/// The full-screen cover, found by the name "Fade". It stays active while it is transparent.
class Fade : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    using Handler = std::function<void()>;

    void FadeIn(Handler completion = {});
    void FadeOut(Handler completion = {});
    /// Covers the screen, runs `fadeInHandler`, uncovers it and runs `fadeOutHandler`.
    void FadeTransition(Handler fadeInHandler = {}, Handler fadeOutHandler = {});
};

/// A cover that is kept across scene loads. The one from the earlier scene wins.
class SceneFade : public Fade {
    Q_OBJECT
    QML_ELEMENT
protected:
    void OnCreate() override;
};
