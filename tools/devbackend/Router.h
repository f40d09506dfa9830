#pragma once

#include "platform/base/Json.h"

#include <QStringList>
#include <functional>
#include <optional>

namespace DevBackend {

/// The kind of login that a call needs.
enum class Login { None, Sync, Researcher };

struct Call {
    QStringList arguments; ///< the path's variable segments, decoded
    Json body;
    QString user; ///< whose token came with the call

    const QString& operator[](int index) const { return arguments.at(index); }
};

struct Route {
    QString method;
    QString pattern; ///< with "*" for each variable segment
    Login login;
    std::function<Json(const Call&)> answer;
};

class Router {
public:
    void Add(std::initializer_list<Route> more) { routes.insert(routes.end(), more); }
    /// The first route that fits, with its arguments. Refuses a call that none does.
    std::pair<const Route&, QStringList> Find(const QString& method, const QString& path) const;

    /// The decoded segments of `path` at the pattern's stars, when all others are equal.
    static std::optional<QStringList> Match(const QString& pattern, const QString& path);

private:
    std::vector<Route> routes;
};

/// The answer of a call that has nothing to say.
inline Json Done() {
    return Json::object();
}

} // namespace DevBackend
