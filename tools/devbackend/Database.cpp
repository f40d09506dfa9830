/*
 * Stores every document as JSON text in a single table, keyed by kind and id. All statements pass
 * through Run, which fetches the connection by name, binds the values and throws on any error.
 * Transact groups several calls into one unit, relying on those exceptions to trigger the
 * rollback.
 */
#include "tools/devbackend/Database.h"

#include "platform/base/Error.h"

#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace DevBackend {

// The path doubles as Qt's connection name. A second Database on the same path in one process
// would replace the first one's connection.
Database::Database(const QString& path) : connection(path) {
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", connection);
    database.setDatabaseName(path);
    if (!database.open())
        throw Error("Cannot open " + path + ": " + database.lastError().text());
    // With a write-ahead log, NORMAL skips the sync at each commit. A power cut may lose the
    // latest commits but does not corrupt the file.
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = NORMAL");
    Run("CREATE TABLE IF NOT EXISTS documents (kind TEXT, id TEXT, owner TEXT, json TEXT, "
        "PRIMARY KEY (kind, id))");
}

Database::~Database() {
    // Qt wants no query or handle left on a connection that is removed, which is why the class
    // keeps just the name.
    QSqlDatabase::removeDatabase(connection);
}

std::optional<Json> Database::Find(const QString& kind, const QString& id) const {
    QSqlQuery rows = Run("SELECT json FROM documents WHERE kind = ? AND id = ?", {kind, id});
    if (!rows.next())
        return std::nullopt;
    return Json::parse(rows.value(0).toString().toStdString());
}

std::vector<Json> Database::List(const QString& kind, const QString& owner) const {
    QSqlQuery rows =
        Run("SELECT json FROM documents WHERE kind = ? AND owner = ? ORDER BY rowid", {kind, owner});
    std::vector<Json> documents;
    while (rows.next())
        documents.push_back(Json::parse(rows.value(0).toString().toStdString()));
    return documents;
}

void Database::Put(const QString& kind, const QString& id, const Json& document, const QString& owner) {
    // Updating in place keeps the row's rowid, by which List sorts: after putting a, b and a
    // again, the order is still a, b. INSERT OR REPLACE would move a to the end. The owner is
    // overwritten too, so a Put that omits it takes the document off its owner's list.
    Run("INSERT INTO documents VALUES (?, ?, ?, ?) "
        "ON CONFLICT (kind, id) DO UPDATE SET owner = excluded.owner, json = excluded.json",
        {kind, id, owner, QString::fromStdString(document.dump())});
}

void Database::Remove(const QString& kind, const QString& id) {
    Run("DELETE FROM documents WHERE kind = ? AND id = ?", {kind, id});
}

void Database::Transact(const std::function<void()>& changes) {
    // SQLite has no nested BEGIN, so `changes` must not call Transact itself; the inner call would
    // throw.
    Run("BEGIN");
    // Stays armed until COMMIT has succeeded, so a failed commit is rolled back as well.
    auto undo = qScopeGuard([this] { QSqlDatabase::database(connection).rollback(); });
    changes();
    Run("COMMIT");
    undo.dismiss();
}

QSqlQuery Database::Run(const char* sql, const QVariantList& parameters) const {
    QSqlQuery query(QSqlDatabase::database(connection));
    const bool prepared = query.prepare(sql);
    for (const QVariant& parameter : parameters)
        query.addBindValue(parameter);
    // After a failed prepare the query is not executed, so lastError still describes the real
    // cause.
    if (!prepared || !query.exec())
        throw Error("Database error: " + query.lastError().text());
    return query;
}

} // namespace DevBackend
