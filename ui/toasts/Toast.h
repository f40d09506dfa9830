#pragma once

#include "core/base/QVBehaviour.h"
#include "platform/controls/Controls.h"

/// A short message that slides in, stays a while and leaves. `ToastView` is its look.
class Toast : public QVBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* textObject MEMBER textObject)
public:
    static inline const QString ToastMessageNotification = "ToastMessageNotification";

    void SetMessageKey(const QString& key, const QStringList& replacements = {});
    /// Shows `text` as it stands, such as the name of a file.
    void SetMessage(const QString& text) { Label(textObject).SetText(text); }
    /// Starts to leave `duration` seconds from now, even when a later message has taken its place.
    void Show(double duration);

protected:
    void OnCreate() override;

private:
    Routine Stay(double duration);

    QQuickItem* textObject = nullptr;
};
