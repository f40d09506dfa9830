#pragma once

#include "core/base/QVBehaviour.h"
#include "core/session/LocalParticipantSession.h"
#include "core/session/LoginSession.h"
#include "core/session/StudySession.h"

/// The heart of the "Session" object, which lives for the whole run.
class Session : public QVBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LocalParticipantSession* participantSession MEMBER participantSession)
    Q_PROPERTY(StudySession* studySession MEMBER studySession)
    Q_PROPERTY(ResearcherSession* researcherSession MEMBER researcherSession)
    Q_PROPERTY(SyncSession* syncSession MEMBER syncSession)
public:
    /// New for every run; caches compare it to refresh once per run.
    const QString& Id() const { return id; }

    LocalParticipantSession* participantSession = nullptr;
    StudySession* studySession = nullptr;
    ResearcherSession* researcherSession = nullptr;
    SyncSession* syncSession = nullptr;

protected:
    void OnCreate() override;

private:
    QString id;
};

/// A service of the "Session" object, for components that are no `APIBehaviour`.
template <typename Service>
Service* SessionService() {
    return GetComponent<Service>(Find("Session"));
}
