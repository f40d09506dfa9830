#pragma once

#include "core/api/Participantbios.h"
#include "core/api/Participantprogressrecords.h"
#include "core/base/APIBehaviour.h"
#include "core/base/EventNotificationCenter.h"
#include "core/model/QVException.h"
#include "core/model/Study.h"
#include "core/sync/SyncManager.h"
#include "core/util/NetworkUtility.h"

class SlideMenu;
class Toast;

namespace ResearcherUI {

/// What the editor hands to the sections that talk to the backend. It owns none of the services.
struct StudyUIContext {
    bool IsSaved() const { return study && !study->sid.isEmpty(); }
    QStringList SiteNames() const;
    /// Shows the section's child "Content", or else its child "SaveStudyToAccessSection".
    void ShowContentIfSaved(const Component* section) const;
    /// Shows the error in the editor's error panel.
    void Report(const QVException& error) const;
    void PostToast(const QString& key, const QString& replacement = {}) const;

    std::shared_ptr<Model::Study> study;
    Session* session = nullptr;
    API::Studies* sapi = nullptr;
    API::Sync* syncApi = nullptr;
    API::Participants* papi = nullptr;
    API::Researchers* rapi = nullptr;
    API::Participantbios* bapi = nullptr;
    API::Participantprogressrecords* prapi = nullptr;
    SyncManager* sync = nullptr;
    EventNotificationCenter* notificationCenter = nullptr;
    SlideMenu* slideMenu = nullptr;
    NetworkUtility* network = nullptr;
    Toast* toast = nullptr;
};

} // namespace ResearcherUI
