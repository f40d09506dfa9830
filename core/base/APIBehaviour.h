/*
 * Gives derived components ready-made pointers to the app's services and API classes. The pointers
 * start as null, are filled in the creation step and can be looked up afresh later. Derived
 * classes then use them directly instead of searching for the "Session" object themselves.
 */
#pragma once

#include "core/base/QVBehaviour.h"

// Pointers need no more than these declarations, but a source that calls through one must include
// that class's own header.
class EventNotificationCenter;
class LocalParticipantSession;
class NetworkUtility;
class PlatformNotificationManager;
class ResearcherSession;
class SceneManagerUtil;
class Session;
class StudyNotificationManager;
class StudySession;
class SyncManager;
class SyncSession;

namespace API {
class Displaynames;
class Messagegroups;
class Messagegrouptopics;
class Participantbios;
class Participantprogressrecords;
class Participants;
class Researchers;
class Studies;
class Sync;
} // namespace API

/// A `QVBehaviour` whose creation step binds the services of the "Session" object.
class APIBehaviour : public QVBehaviour {
    Q_OBJECT
    QML_ELEMENT
public:
    // Public entry to the protected lookup, for when the services have changed since creation.
    void SetupComponentsAgain() { SetupComponents(); }

protected:
    void OnCreate() override;
    void SetupComponents();

    // Borrowed pointers: this class never deletes what they point to. They are null before
    // `OnCreate`, so constructors must not use them.
    EventNotificationCenter* eventNotificationCenter = nullptr;
    SceneManagerUtil* scene = nullptr;
    SyncManager* sync = nullptr;
    Session* session = nullptr;
    NetworkUtility* network = nullptr;
    StudyNotificationManager* studyNotificationManager = nullptr;
    PlatformNotificationManager* platformNotificationManager = nullptr;

    // These are bound from the same object as the services above.
    API::Researchers* rapi = nullptr;
    API::Sync* syncApi = nullptr;
    API::Studies* sapi = nullptr;
    API::Participants* papi = nullptr;
    API::Displaynames* dapi = nullptr;
    API::Participantprogressrecords* prapi = nullptr;
    API::Participantbios* bapi = nullptr;
    API::Messagegroups* messageGroupAPI = nullptr;
    API::Messagegrouptopics* messageGroupTopicsAPI = nullptr;

    // Set only on the "Session" object itself. Screens reach these through `session`.
    LocalParticipantSession* participantSession = nullptr;
    StudySession* studySession = nullptr;
    ResearcherSession* researcherSession = nullptr;
    SyncSession* syncSession = nullptr;
};
