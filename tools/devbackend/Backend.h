#pragma once

#include "tools/devbackend/BoardService.h"
#include "tools/devbackend/Listener.h"

namespace DevBackend {

/// A stand-in for the cloud backend, for development and tests only. It serves for as long as it lives.
class Backend {
public:
    explicit Backend(Options options);

    /// What every base URL of the app must be set to.
    QString BaseUrl() const { return listener.Origin() + "/stable"; }
    Response Handle(const Request& request);

    /// Sees each request from the network first, and may answer in the backend's place.
    std::function<std::optional<Response>(const Request&)> intercept;

private:
    Response Dispatch(const Request& request);

    const Options options;
    Listener listener;
    Router router;

public:
    Database database;
    const Signer signer{database};
    FileStore files{options.folder + "/files", signer, listener.Origin()};
    AccountService accounts{options, database, signer};
    StudyService studies{database, accounts};
    RosterService roster{options, database, studies};
    StateService states{options, database, studies, roster, files};
    TeamService teams{database, studies, roster, states};
    BoardService boards{options, database, roster, teams};
};

} // namespace DevBackend
