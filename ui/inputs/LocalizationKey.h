#pragma once

#include "platform/scene/Component.h"

/// Tags its object with a text's key.
class LocalizationKey : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString key MEMBER key)
public:
    QString key;
};
