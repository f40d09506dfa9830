#pragma once

#include "platform/controls/Controls.h"
#include "platform/scene/Component.h"

/// What `ErrorPanel` and `StatusPanel` share: a message in the colour of its status.
/// Setting a message does not show the panel; `FadeIn` does.
class MessagePanel : public Component {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QColor normalColor MEMBER normalColor)
    Q_PROPERTY(QColor warningColor MEMBER warningColor)
    Q_PROPERTY(QColor errorColor MEMBER errorColor)
    Q_PROPERTY(QQuickItem* label MEMBER label) // its own object unless linked
public:
    enum class Status { NORMAL, WARNING, ERROR };

    void SetStatusMessageKey(Status value, const QString& key, const QStringList& replacements = {});
    /// Replaces the fade-out that an earlier timed message left pending.
    void SetStatusMessageKeyAndFadeOutIn(Status value, double seconds, const QString& key,
                                         const QStringList& replacements = {});
    /// Shows `text` as it stands.
    void SetPlainMessage(const QString& text) { Text().SetText(text); }

    // All three leave the object active.
    void Hide();
    void FadeIn();
    void FadeOut();

    QColor ColorForStatus(Status value) const;

protected:
    void OnCreate() override { Text().SetColor(ColorForStatus(status)); }

    Status status = Status::NORMAL;

private:
    Label Text() const { return label ? label : Item(); }

    QColor normalColor = Qt::black, warningColor{255, 235, 4}, errorColor = Qt::red;
    QQuickItem* label = nullptr;
    RoutineHandle pendingFadeOut;
};
