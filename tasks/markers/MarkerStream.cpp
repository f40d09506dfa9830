/*
 * Picks the backend in OnCreate; the calls in the header forward to it, so none may come earlier.
 */
#include "tasks/markers/MarkerStream.h"

#include "core/catalogue/TaskConfig.h"
#include "tasks/markers/LSLMarkerStream.h"
#include "tasks/markers/Loopback.h"

void MarkerStream::OnCreate() {
    if (TaskConfig::Platform::SupportsLSL())
        stream = AddComponent<LSLMarkerStream>(Item());
    else
        stream = AddComponent<LoopbackMarkerStream>(Item());
}
