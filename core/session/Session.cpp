#include "core/session/Session.h"

#include "core/notify/PlatformNotificationManager.h"
#include "platform/base/Random.h"

void Session::OnCreate() {
    QVBehaviour::OnCreate();
    id = Random::Get().Guid();
    if (!TryGetComponent<PlatformNotificationManager>(Item()))
        AddComponent<PlatformNotificationManager>(Item());
    KeepAcrossScenes(Item());
}
