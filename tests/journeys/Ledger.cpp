#include "tests/journeys/Ledger.h"

#include "core/model/ParticipantProgressRecord.h"
#include "core/sync/ResourceStore.h"
#include "core/util/LSLHelper.h"
#include "platform/base/Format.h"
#include "platform/records/RecordJson.h"

void Ledger::AddFile(const QString& pid, const QString& name, const QByteArray& bytes) {
    QByteArray& known = accounts[pid].files[name];
    if (!bytes.startsWith(known))
        losses << "earlier lines of " + name;
    known = bytes;
}

QStringList Ledger::Audit(const QStringList& pids) {
    for (const QString& pid : pids) {
        AuditBlocks(pid, accounts[pid]);
        AuditFiles(pid, accounts[pid]);
    }
    return std::exchange(losses, {});
}

void Ledger::AuditBlocks(const QString& pid, Account& account) {
    // The copy that counts is the one that the next login uses, since the next upload overwrites the other:
    // the device's log while the participant is stored there, else the backend's merged with it, as a
    // download does.
    Model::ParticipantProgressRecord progress{.items = ResourceStore::ProgressOf(pid)};
    if (!ResourceStore::ResourceExists(ResourceStore::PARTICIPANT, pid)) {
        const Json answer{{"items", backend.ProgressOf(pid)}};
        progress.items = ResourceStore::MergedProgress(
            pid, Model::ParticipantProgressRecord::ParseReadResponse(answer).items);
    }
    const Json records = Records::ToJson(progress)["items"];
    size_t index = 0;
    for (const Json& known : account.records) {
        if (index >= records.size() || records[index] != known)
            losses << Format("record {0} of {1}", int(index), pid);
        ++index;
    }
    for (const QString& task : std::exchange(account.newBlocks, {})) {
        if (index >= records.size() || records[index]["task"].get<QString>() != task)
            losses << Format("the block of {0} that {1} has just finished", task, pid);
        ++index;
    }
    account.records = records;
}

void Ledger::AuditFiles(const QString& pid, Account& account) {
    const QStringList local = device.List("user", LSLHelper::PrefixFor(pid) + "_*");
    for (const QString& name : local)
        AddFile(pid, name, device.Read("user/" + name));
    const QStringList uploaded = backend.Files(pid);
    for (const QString& name : account.files.keys()) {
        if (local.contains(name))
            continue;
        if (uploaded.contains(name))
            AddFile(pid, name, backend.File(pid, name));
        else
            losses << name;
    }
}

qsizetype Ledger::Blocks() const {
    qsizetype count = 0;
    for (const Account& account : accounts)
        count += qsizetype(account.records.size());
    return count;
}

qsizetype Ledger::Files() const {
    qsizetype count = 0;
    for (const Account& account : accounts)
        count += account.files.size();
    return count;
}
