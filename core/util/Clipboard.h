/*
 * Passes plain text to and from the current device's clipboard.
 */
#pragma once

#include "platform/device/Device.h"

namespace Clipboard {

inline void Set(const QString& text) {
    Device::Get().SetClipboardText(text);
}

inline QString Get() {
    return Device::Get().ClipboardText();
}

} // namespace Clipboard
