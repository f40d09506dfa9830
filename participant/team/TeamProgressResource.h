#pragma once

#include "core/model/ParticipantProgressRecord.h"
#include "platform/scene/Component.h"

struct TeamProgressResourceData {
    static constexpr auto RecordName = "TeamProgressResourceData";
    void Fields(Records::FieldList& field) {
        field("sessionId", sessionId);
        field("progressRecords", progressRecords);
    }

    QString sessionId; ///< of the run that wrote it
    QList<Model::ParticipantProgressRecord> progressRecords;
};

/// The progress records of the current participant's team: at once from the study's cache, then once per run
/// from the backend. Records on this device are newer than uploaded ones, and take their place. For the demo
/// participant it does nothing.
class TeamProgressResource : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double startDelayInSeconds MEMBER startDelayInSeconds)

public:
    static constexpr auto RESOURCE_FILENAME_PREFIX = "teamprogress";

    const QList<Model::ParticipantProgressRecord>& ProgressRecords() const { return data.progressRecords; }
    void CallRefreshCachedDataFromRemote() { StartRoutine(RefreshCachedDataFromRemote()); }
    void DeleteCachedData();
    void FireOnDataReadyEvent() { emit OnDataReady(this); }
    void PrintProgressRecord() const;

signals:
    /// Can come as early as the start step: connect to it in the creation step.
    void OnDataReady(TeamProgressResource* resource);

protected:
    void OnStart() override;

private:
    /// Loads the cache. One that cannot be read counts as absent.
    bool HasCachedDataForCurrentTeamOrUser();
    bool CachedDataIsFromCurrentSession() const;
    Routine RefreshCachedDataFromRemote();
    void ProcessData(const Json& answer);
    void MergeWriteAndReport();

    double startDelayInSeconds = 0.3;
    QString pid;
    QString resourceFilePath;
    TeamProgressResourceData data;
};
