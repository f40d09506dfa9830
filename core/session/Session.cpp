#include "core/session/Session.h"

#include "platform/base/Random.h"

void Session::OnCreate() {
    QVBehaviour::OnCreate();
    id = Random::Get().Guid();
    KeepAcrossScenes(Item());
}
