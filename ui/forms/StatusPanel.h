#pragma once

#include "ui/forms/MessagePanel.h"

/// A message line that is given its status with every message.
class StatusPanel : public MessagePanel {
    Q_OBJECT
    QML_ELEMENT
public:
    void SetMessageKey(Status value, const QString& key, const QStringList& replacements = {}) {
        SetStatusMessageKey(value, key, replacements);
    }
    void SetMessageKeyAndFadeOutIn(Status value, double seconds, const QString& key,
                                   const QStringList& replacements = {}) {
        SetStatusMessageKeyAndFadeOutIn(value, seconds, key, replacements);
    }
};
