#pragma once

#include "core/base/ExtensionMethods.h"

namespace Anim {

/// The seconds that the toolkit's transitions take.
inline constexpr double time = ExtensionMethods::FADE_SECONDS;

/// Puts the item at `offset` from its place and slides it home.
void SlideIn(QQuickItem* item, QPointF offset);
/// Fades out from the current opacity, deactivates, then runs `completion`.
void FadeAway(QQuickItem* item, std::function<void()> completion = {});

} // namespace Anim
