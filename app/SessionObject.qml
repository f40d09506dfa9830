import QtQuick
import Tolvane.Core

// The services that live for the whole run.
Item {
    objectName: "Session"

    Session {
        studySession: study
        researcherSession: researcher
        syncSession: syncAccount
    }
    StudySession { id: study }
    ResearcherSession { id: researcher }
    SyncSession { id: syncAccount }

    EventNotificationCenter {}
    DebugConfig {}
    SceneManagerUtil {}
    NetworkUtility {}
    AppConfig {}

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
