import QtQuick
import Tolvane.Core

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
