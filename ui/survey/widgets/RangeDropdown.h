#pragma once

#include "platform/scene/Component.h"

/// Fills the dropdown on its object with a caption and then the numbers from `start` to `end`.
class RangeDropdown : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString localizedCaption MEMBER localizedCaption) // a text's key; it wins over `caption`
    Q_PROPERTY(QString caption MEMBER caption)
    Q_PROPERTY(int start MEMBER start)
    Q_PROPERTY(int end MEMBER end)
    Q_PROPERTY(int step MEMBER step)
    Q_PROPERTY(int padding MEMBER padding) // the width to which zeros fill a number
public:
    /// Keeps the selected index.
    void Render(const std::optional<QString>& localCaption = {});

protected:
    void OnCreate() override;
    void OnActivated() override;
    void OnDeactivated() override { disconnect(subscription); }

private:
    QString localizedCaption, caption;
    int start = 0, end = 0, step = 1, padding = 0;
    QMetaObject::Connection subscription;
};
