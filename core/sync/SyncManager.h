#pragma once

#include "core/base/APIBehaviour.h"
#include "core/sync/ResourceStore.h"

/// Keeps the device's records and data files in step with the backend.
class SyncManager : public APIBehaviour, public ResourceStore {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Posted with a `QVException`.
    static constexpr auto SyncExceptionNotification = "SyncExceptionNotification";
};
