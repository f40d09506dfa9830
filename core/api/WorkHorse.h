#pragma once

#include "core/api/APIDelegate.h"
#include "platform/loop/Routine.h"

class HttpClient;
class LoginSession;

/// The wire format: what one backend call sends, and what its answer means.
namespace API::WorkHorse {

/// `login` is null for a call that needs none. `http` must outlive the routine.
Routine HandleRequest(HttpClient& http, QString url, QByteArray payload, APIDelegate callback,
                      QByteArray method, const LoginSession* login);
void HandleResponse(int status, const Json& body, const APIDelegate& callback);

} // namespace API::WorkHorse
