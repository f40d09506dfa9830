#pragma once

#include "tests/support/Sandbox.h"
#include "tests/support/TestBackend.h"

/// What must never be lost: every block that was finished, and every byte once seen in a data file.
class Ledger {
public:
    Ledger(const Sandbox& device, const TestBackend& backend) : device(device), backend(backend) {}

    void AddBlock(const QString& pid, const QString& task) { accounts[pid].newBlocks << task; }
    /// The file may grow, but it must go on starting with `bytes`.
    void AddFile(const QString& pid, const QString& name, const QByteArray& bytes);

    /// Names whatever is neither on the device nor on the backend. Then takes in what else the device holds.
    QStringList Audit(const QStringList& pids);

    qsizetype Blocks() const;
    qsizetype Files() const;

private:
    struct Account {
        Json records = Json::array(); ///< as of the last audit
        QStringList newBlocks;        ///< the tasks of those finished since
        QMap<QString, QByteArray> files;
    };

    void AuditBlocks(const QString& pid, Account& account);
    void AuditFiles(const QString& pid, Account& account);

    const Sandbox& device;
    const TestBackend& backend;
    QMap<QString, Account> accounts;
    QStringList losses;
};
