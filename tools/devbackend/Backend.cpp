/*
 * Wires the services together and turns each network request into a response. A request goes from
 * the listener to `intercept`, then to Handle and Dispatch, which tries the file store before the
 * routes. Services report failure by throwing, and Handle maps each exception to a status and a
 * JSON body.
 */
#include "tools/devbackend/Backend.h"

#include "tools/devbackend/Refusal.h"

#include <QDir>

namespace DevBackend {
namespace {

Response Answer(int status, const Json& body) {
    // Invalid UTF-8 is replaced instead of throwing. Handle calls this from its catch blocks,
    // where another exception would escape.
    return {status, QByteArray::fromStdString(body.dump(-1, ' ', false, Json::error_handler_t::replace))};
}

Response Answer(const Refusal& refusal) {
    // A key that ends in a full stop is text to show and goes under "message"; any other goes
    // under "code".
    const bool isSentence = std::string_view(refusal.key).ends_with('.');
    return Answer(refusal.status, {{isSentence ? "message" : "code", refusal.key}});
}

QString DatabaseIn(const QString& folder) {
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder + "/backend.sqlite";
}

} // namespace

Backend::Backend(Options given)
    : options(std::move(given)),
      listener(options.port,
               [this](const Request& request) {
                   // This refers to members that are built after the listener. It runs when a
                   // request arrives, not during construction. The listener has to come first
                   // because the file store needs its origin, and so its bound port.
                   const auto instead = intercept ? intercept(request) : std::nullopt;
                   return instead ? *instead : Handle(request);
               }),
      database(DatabaseIn(options.folder)) {
    accounts.AddRoutes(router);
    studies.AddRoutes(router);
    roster.AddRoutes(router);
    states.AddRoutes(router);
    teams.AddRoutes(router);
    boards.AddRoutes(router);
}

Response Backend::Handle(const Request& request) {
    try {
        return Dispatch(request);
    } catch (const Refusal& refusal) {
        return Answer(refusal);
    } catch (const Json::exception&) {
        // This clause must stay above the one for std::exception, its base class, or malformed
        // input would be answered with 500.
        return Answer(Refusals::BadRequest);
    } catch (const std::exception& error) {
        qWarning("%s", error.what());
        return Answer(500, {{"cause", {{"message", error.what()}}}});
    }
}

Response Backend::Dispatch(const Request& request) {
    // Storage requests prove themselves by a signed URL and carry raw bytes, so they must be
    // served before the token check and the JSON parsing.
    if (const auto response = files.Serve(request))
        return *response;

    const auto [route, arguments] = router.Find(request.method, request.path);
    const QString user =
        route.login == Login::None ? QString() : accounts.Authenticate(route.login, request.authorization);
    const Call call{arguments, Json::parse(request.body.toStdString()), user};
    Json result;
    // When a handler throws, its writes are rolled back before Handle builds the answer.
    database.Transact([&] { result = route.answer(call); });
    return Answer(200, result);
}

} // namespace DevBackend
