#pragma once

#include "ui/forms/MessagePanel.h"

/// The line on which a form reports a failed operation. `ErrorBanner` is its look.
class ErrorPanel : public MessagePanel {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr double FadeOutTime = 5;

    void SetMessageKey(const QString& key, const QStringList& replacements = {}) {
        SetStatusMessageKey(status, key, replacements);
    }
    void SetMessageKeyAndFadeOutIn(double seconds, const QString& key, const QStringList& replacements = {}) {
        SetStatusMessageKeyAndFadeOutIn(status, seconds, key, replacements);
    }
    /// `SetMessageKey`, then `FadeIn`.
    void ShowMessage(const QString& key, const QStringList& replacements = {}) {
        SetMessageKey(key, replacements);
        FadeIn();
    }
};
