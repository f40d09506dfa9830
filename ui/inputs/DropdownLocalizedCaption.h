#pragma once

#include "platform/controls/Controls.h"
#include "platform/scene/Component.h"

/// Keeps the text of the key `caption` as the first option of a dropdown, in the selected language.
class DropdownLocalizedCaption : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* dropdown MEMBER dropdown) // its own object unless linked
    Q_PROPERTY(QString caption MEMBER caption)
public:
    /// The selected index keeps its number.
    void Render(const QString& text);

protected:
    void OnActivated() override;
    void OnDeactivated() override { disconnect(subscription); }

private:
    QQuickItem* dropdown = nullptr;
    QString caption;
    std::optional<QString> shown;
    QMetaObject::Connection subscription;
};
