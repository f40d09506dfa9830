#pragma once

#include "platform/base/Json.h"

#include <QVariantList>
#include <functional>
#include <optional>

class QSqlQuery;

namespace DevBackend {

/// JSON documents in SQLite. Each has a kind and an id, and may be listed under an owner.
class Database {
public:
    explicit Database(const QString& path);
    ~Database();
    Q_DISABLE_COPY_MOVE(Database)

    std::optional<Json> Find(const QString& kind, const QString& id) const;
    /// In the order in which they were first put.
    std::vector<Json> List(const QString& kind, const QString& owner = "") const;
    void Put(const QString& kind, const QString& id, const Json& document, const QString& owner = "");
    void Remove(const QString& kind, const QString& id);

    /// Keeps all that `changes` writes or, when it throws, none of it.
    void Transact(const std::function<void()>& changes);

private:
    QSqlQuery Run(const char* sql, const QVariantList& parameters = {}) const;

    QString connection;
};

} // namespace DevBackend
