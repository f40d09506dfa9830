#pragma once

#include "core/api/APIDelegate.h"
#include "platform/scene/Component.h"

namespace Model {
struct Study;
}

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

    using OnStudy = Callback<const Failure&, std::shared_ptr<Model::Study>>;
    /// Needs the researcher's login. A failure is also posted as "SyncExceptionNotification".
    void Download(const QString& sid, OnStudy completion);
    void DownloadAndSerialize(const QString& sid, OnStudy completion);
    /// Downloads every stored study anew, one at a time. One that fails stays as it is.
    void RefreshStudyCache(Callback<const Failure&> completion);

private:
    void RefreshEach(QStringList sids, Callback<const Failure&> completion);
};
