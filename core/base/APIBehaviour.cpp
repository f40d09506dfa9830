#include "core/base/APIBehaviour.h"

#include "core/base/EventNotificationCenter.h"
#include "core/base/SceneManagerUtil.h"
#include "core/session/Session.h"
#include "core/sync/SyncManager.h"
#include "core/util/NetworkUtility.h"

namespace {

template <typename T>
void Bind(T*& field, const QQuickItem* from) {
    field = TryGetComponent<T>(from);
}

} // namespace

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

    Bind(participantSession, Item());
    Bind(studySession, Item());
    Bind(researcherSession, Item());
    Bind(syncSession, Item());
}
