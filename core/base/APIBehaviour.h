#pragma once

#include "core/base/QVBehaviour.h"

class EventNotificationCenter;
class LocalParticipantSession;
class NetworkUtility;
class ResearcherSession;
class SceneManagerUtil;
class Session;
class StudySession;
class SyncManager;
class SyncSession;

/// A `QVBehaviour` whose creation step binds the services of the "Session" object.
class APIBehaviour : public QVBehaviour {
    Q_OBJECT
    QML_ELEMENT
public:
    void SetupComponentsAgain() { SetupComponents(); }

protected:
    void OnCreate() override;
    void SetupComponents();

    EventNotificationCenter* eventNotificationCenter = nullptr;
    SceneManagerUtil* scene = nullptr;
    SyncManager* sync = nullptr;
    Session* session = nullptr;
    NetworkUtility* network = nullptr;

    // Set only on the "Session" object itself. Screens reach these through `session`.
    LocalParticipantSession* participantSession = nullptr;
    StudySession* studySession = nullptr;
    ResearcherSession* researcherSession = nullptr;
    SyncSession* syncSession = nullptr;
};
