#pragma once

#include "platform/base/Format.h"
#include "platform/media/Assets.h"

/// The pictures that the breath trainings uncover.
namespace Backgrounds {

inline constexpr int BACKGROUND_FILES_COUNT = 105;

/// Counts from 0, and starts again after the last picture.
inline QUrl Url(int index) {
    return Assets::Url(Format("Backgrounds/bg{0}", index % BACKGROUND_FILES_COUNT));
}

} // namespace Backgrounds
