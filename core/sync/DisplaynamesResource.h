#pragma once

#include "core/model/DisplayNameEntry.h"
#include "platform/scene/Component.h"

struct DisplaynamesResourceData {
    static constexpr auto RecordName = "DisplaynamesResourceData";
    void Fields(Records::FieldList& field) {
        field("sessionId", sessionId);
        field("displaynames", displaynames);
    }

    QString sessionId; ///< of the run that fetched the names
    std::optional<Model::DisplayNames> displaynames;
};

/// The display names of the current participant's team: at once from the study's cache, then once per run
/// from the backend. For the demo participant it does nothing.
class DisplaynamesResource : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double startDelayInSeconds MEMBER startDelayInSeconds)
public:
    static constexpr auto RESOURCE_FILENAME_PREFIX = "displaynames";

    /// Nothing until names have been loaded or fetched.
    const std::optional<Model::DisplayNames>& DisplayNames() const { return data.displaynames; }
    /// Replaces the names with the participant's own alone. The cache stays as it is.
    void CreateDisplayNamesDictionaryForOnDeviceParticipant();

    bool HasCachedData() const;
    void CallRefreshCachedDataFromRemote() { StartRoutine(RefreshCachedDataFromRemote()); }
    void FireOnDataReadyEvent() { emit OnDataReady(this); }

    double startDelayInSeconds = 2.0;

signals:
    /// Can come as early as the start step: connect to it in the creation step.
    void OnDataReady(DisplaynamesResource* resource);

protected:
    void OnStart() override;

private:
    /// Takes the current participant and the cache file of their study.
    void InitializeSession();
    /// False when the cache is missing or cannot be read.
    bool LoadCachedData();
    bool CachedDataIsFromCurrentSession() const;
    Routine RefreshCachedDataFromRemote();
    void ProcessData(const Json& answer);
    /// An answer that is no list leaves the names as they are.
    void ConvertJSONToLocalObjects(const Json& answer);
    void WriteDataToCache();

    QString pid;
    QString resourceFilePath;
    DisplaynamesResourceData data;
};
