#pragma once

#include "tools/devbackend/FileStore.h"
#include "tools/devbackend/RosterService.h"

namespace DevBackend {

/// What moves between a device and the backend: a participant's login, progress and data files.
class StateService {
public:
    StateService(const Options& options, Database& database, const StudyService& studies,
                 RosterService& roster, const FileStore& files)
        : options(options), database(database), studies(studies), roster(roster), files(files) {}

    void AddRoutes(Router& router);

    /// A record without items until the participant's first upload.
    Json ProgressOf(const QString& pid) const;
    void SaveProgress(const QString& pid, const Json& items);

private:
    Json LogIn(const Call& call);
    Json LogOut(const Call& call);
    Json Download(const Call& call);
    Json ReadStudy(const Call& call) const;
    Json ReadProgress(const Call& call) const;
    Json SaveState(const Call& call);
    Json ListFiles(const Call& call) const;
    Json DeleteFiles(const Call& call) const;

    /// Locks the participant to the device, unless another holds them, and returns all it needs to play.
    Json HandOver(Json participant, const QString& device);
    void SaveBio(const QString& pid, const Json& sent);

    const Options& options;
    Database& database;
    const StudyService& studies;
    RosterService& roster;
    const FileStore& files;
};

} // namespace DevBackend
