#pragma once

#include <QString>

/// The payload of `Toast::ToastMessageNotification`.
struct ToastMessage {
    QString MessageKey;
    QString MessageParams; ///< the one replacement, if any
    double Duration = 2;   ///< seconds
};
