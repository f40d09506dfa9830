import QtQuick
import Tolvane.Core
import Tolvane.Tasks

// The services that live for the whole run.
Item {
    objectName: "Session"

    Session {
        participantSession: participant
        studySession: study
        researcherSession: researcher
        syncSession: syncAccount
    }
    LocalParticipantSession { id: participant }
    StudySession { id: study }
    ResearcherSession { id: researcher }
    SyncSession { id: syncAccount }

    EventNotificationCenter {}
    DebugConfig {}
    SceneManagerUtil {}
    NetworkUtility {}
    AppConfig {}
    MarkerStream {}
    MarkerInlet {}
    SyncManager {}
    StudyResource {}
    PlatformNotificationManager {}
    StudyNotificationManager {}

    Displaynames {}
    Messagegroups {}
    Messagegrouptopics {}
    Participantbios {}
    Participantprogressrecords {}
    Participants {}
    Researchers {}
    Studies {}
    Sync {}
    Testutils {}
}
