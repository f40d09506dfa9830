/*
 * Adds the inlet that suits the device and relays its rows through one signal. The loopback form
 * listens to the `LoopbackMarkerStream` on the same item, which must be there by then.
 */
#include "tasks/markers/MarkerInlet.h"

#include "core/catalogue/TaskConfig.h"
#include "tasks/markers/LSLMarkerInlet.h"
#include "tasks/markers/Loopback.h"

void MarkerInlet::OnStart() {
    if (TaskConfig::Platform::SupportsLSL()) {
        inlet = AddComponent<LSLMarkerInlet>(Item());
    } else {
        auto* loopback = AddComponent<LoopbackMarkerInlet>(Item());
        loopback->SetStream(GetComponent<LoopbackMarkerStream>(Item()));
        inlet = loopback;
    }
    connect(inlet, &IMarkerInlet::OnData, this, &MarkerInlet::OnData);
}
