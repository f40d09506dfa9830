#pragma once

#include "platform/scene/Component.h"

/// The scene loader of the "Session" object.
class SceneManagerUtil : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Fades the cover in, then loads. The new scene uncovers itself.
    void LoadScene(const QString& name);
};
