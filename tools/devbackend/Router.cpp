/*
 * Finds the route for a method and path, and cuts the variable parts out of the path. Routes are
 * tried in the order in which they were added, so of two that fit the earlier one wins.
 */
#include "tools/devbackend/Router.h"

#include "tools/devbackend/Refusal.h"

#include <QUrl>

namespace DevBackend {

// The returned route is a reference into the router's own list, so a later Add can invalidate it.
std::pair<const Route&, QStringList> Router::Find(const QString& method, const QString& path) const {
    for (const Route& route : routes) {
        if (route.method != method)
            continue;
        if (const auto arguments = Match("/stable" + route.pattern, path))
            return {route, *arguments};
    }
    throw Refusals::UnknownCall;
}

std::optional<QStringList> Router::Match(const QString& pattern, const QString& path) {
    const QStringList expected = pattern.split('/');
    const QStringList segments = path.split('/');
    if (segments.size() != expected.size())
        return std::nullopt;
    QStringList arguments;
    for (qsizetype i = 0; i < segments.size(); ++i) {
        // Decoded after the split, so an encoded slash stays inside its argument: "a%2Fb" is one
        // segment and arrives as "a/b".
        if (expected[i] == "*")
            arguments << QUrl::fromPercentEncoding(segments[i].toUtf8());
        else if (expected[i] != segments[i])
            return std::nullopt;
    }
    return arguments;
}

} // namespace DevBackend
