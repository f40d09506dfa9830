/*
 * Fills the service pointers that derived components work with. `OnCreate` runs the base step and
 * then looks every service up on the "Session" object, and the session parts on the component's
 * own object. Running `SetupComponents` again repeats all the lookups.
 */
#include "core/base/APIBehaviour.h"

#include "core/api/Displaynames.h"
#include "core/api/Messagegroups.h"
#include "core/api/Messagegrouptopics.h"
#include "core/api/Participantbios.h"
#include "core/api/Participantprogressrecords.h"
#include "core/api/Participants.h"
#include "core/api/Researchers.h"
#include "core/api/Studies.h"
#include "core/api/Sync.h"
#include "core/base/EventNotificationCenter.h"
#include "core/base/SceneManagerUtil.h"
#include "core/notify/PlatformNotificationManager.h"
#include "core/notify/StudyNotificationManager.h"
#include "core/session/Session.h"
#include "core/sync/SyncManager.h"
#include "core/util/NetworkUtility.h"

namespace {

// Deduces the component type from the field, so a new service needs only a field and one line
// below. A failed lookup overwrites the field with null.
template <typename T>
void Bind(T*& field, const QQuickItem* from) {
    field = TryGetComponent<T>(from);
}

} // namespace

// An override in a derived class has to call this one, or the pointers stay null.
void APIBehaviour::OnCreate() {
    QVBehaviour::OnCreate();
    SetupComponents();
}

void APIBehaviour::SetupComponents() {
    const QQuickItem* services = Find("Session");
    Bind(eventNotificationCenter, services);
    Bind(scene, services);
    Bind(sync, services);
    Bind(session, services);
    Bind(network, services);
    Bind(studyNotificationManager, services);
    Bind(platformNotificationManager, services);
    Bind(rapi, services);
    Bind(syncApi, services);
    Bind(sapi, services);
    Bind(papi, services);
    Bind(dapi, services);
    Bind(prapi, services);
    Bind(bapi, services);
    Bind(messageGroupAPI, services);
    Bind(messageGroupTopicsAPI, services);

    // Searched on this component's own object, not on `services`.
    Bind(participantSession, Item());
    Bind(studySession, Item());
    Bind(researcherSession, Item());
    Bind(syncSession, Item());
}
