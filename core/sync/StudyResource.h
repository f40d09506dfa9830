#pragma once

#include "platform/scene/Component.h"

/// The studies stored on the device.
class StudyResource : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto RESOURCE_FILENAME_PREFIX = "s";

    static QString PathFor(const QString& sid);
    /// The ids of all study files.
    static QStringList StoredIds();
    /// Deletes the studies to which no participant, biography or progress file refers.
    static void DeleteOrphans();
};
