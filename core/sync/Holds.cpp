// In the preferences rather than the "system" folder, whose file names are read as records' kinds and ids.
// Enciphered as the remembered login is: it names participants.
#include "core/sync/Holds.h"

#include "core/sync/ResourceStore.h"
#include "core/util/CryptoExtensions.h"
#include "platform/base/Log.h"
#include "platform/records/RecordJson.h"
#include "platform/storage/Preferences.h"

namespace Holds {
namespace {

constexpr auto KEY = "holds";

constexpr std::pair<State, const char*> NAMES[] = {
    {State::HeldHere, "held"},        {State::Releasing, "releasing"}, {State::BeingReleased, "letting-go"},
    {State::MaybeFree, "maybe-free"}, {State::Free, "free"},           {State::HeldElsewhere, "elsewhere"},
};

const char* NameOf(State state) {
    for (const auto& [each, name] : NAMES) {
        if (each == state)
            return name;
    }
    return "held";
}

/// A name it does not know counts as "may be free": lock before anything else.
State StateNamed(const std::string& name) {
    for (const auto& [each, known] : NAMES) {
        if (name == known)
            return each;
    }
    return State::MaybeFree;
}

/// {"holds": {pid: {...}}, "untold": [{"pid", "message", "params"}]}
Json Stored() {
    const QString stored = Preferences::GetString(KEY);
    if (stored.isEmpty())
        return Json::object();
    const Json json =
        Json::parse(CryptoExtensions::Decrypt(stored).value_or("").toStdString(), nullptr, false);
    if (!json.is_object()) {
        Log::Warning(
            "The record of who holds which participant cannot be read: every one counts as maybe free.");
        return Json{{"unreadable", true}};
    }
    return json;
}

void Store(const Json& all) {
    const bool isEmpty = Records::Member(all, "holds").empty() && Records::Member(all, "untold").empty() &&
                         !all.contains("unreadable");
    if (isEmpty)
        return Preferences::Remove(KEY);
    const auto text = CryptoExtensions::Encrypt(QString::fromStdString(all.dump()));
    if (!text)
        return Log::Warning("The record of who holds which participant could not be written.");
    Preferences::SetString(KEY, *text);
}

std::optional<std::string> KeyOf(const Json& all, const QString& pid) {
    for (const auto& [key, value] : Records::Member(all, "holds").items()) {
        if (QString::fromStdString(key).compare(pid, Qt::CaseInsensitive) == 0)
            return key;
    }
    return std::nullopt;
}

Hold Read(const Json& json) {
    Hold hold;
    hold.state = StateNamed(json.value("state", std::string()));
    hold.device = QString::fromStdString(json.value("device", std::string()));
    if (json.contains("sent") && json["sent"].is_number_integer())
        hold.blocksSent = json["sent"].get<int>();
    if (json.contains("backend"))
        hold.backend = Records::FromJson<Model::BlockEndItems>(json["backend"]);
    return hold;
}

Json Write(const Hold& hold) {
    Json json{{"state", NameOf(hold.state)}};
    if (!hold.device.isEmpty())
        json["device"] = hold.device;
    if (hold.blocksSent)
        json["sent"] = *hold.blocksSent;
    if (!hold.backend.isEmpty())
        json["backend"] = Records::ToJson(hold.backend);
    return json;
}

/// Changes the participant's record in one write.
void Change(const QString& pid, const std::function<void(Hold&)>& change) {
    Json all = Stored();
    const auto key = KeyOf(all, pid);
    Hold hold = key ? Read(all["holds"][*key]) : Of(pid);
    change(hold);
    if (key)
        all["holds"].erase(*key);
    all["holds"][pid.toStdString()] = Write(hold);
    Store(all);
}

} // namespace

Hold Of(const QString& pid) {
    const Json all = Stored();
    if (const auto key = KeyOf(all, pid))
        return Read(all["holds"][*key]);
    if (!ResourceStore::ResourceExists(ResourceStore::PARTICIPANT, pid))
        return {.state = State::Free};
    return {.state = all.contains("unreadable") ? State::MaybeFree : State::HeldHere};
}

QStringList All() {
    QStringList pids;
    const Json all = Stored();
    for (const auto& [key, value] : Records::Member(all, "holds").items())
        pids << QString::fromStdString(key);
    return pids;
}

bool IsHeldHere(State state) {
    return state == State::HeldHere || state == State::Releasing;
}

bool IsHeldHere(const QString& pid) {
    return IsHeldHere(Of(pid).state);
}

std::optional<QVException> WhyNotHere(const QString& pid) {
    switch (const Hold hold = Of(pid); hold.state) {
    case State::HeldHere: return std::nullopt;
    case State::Releasing:
    case State::BeingReleased: return QVException("ParticipantBeingReleased");
    case State::HeldElsewhere: return QVException("ParticipantLockedToAnotherDevice");
    case State::MaybeFree:
    case State::Free: return QVException("NeedsLockHere", {pid});
    }
    return std::nullopt;
}

void Locked(const QString& pid, const Model::BlockEndItems& backend) {
    Change(pid, [&](Hold& hold) { hold = {.state = State::HeldHere, .backend = backend}; });
}

void LockedElsewhere(const QString& pid, const QString& device) {
    Change(pid, [&](Hold& hold) {
        hold.state = State::HeldElsewhere;
        hold.device = device;
    });
}

void BeginRelease(const QString& pid) {
    Change(pid, [](Hold& hold) { hold.state = State::Releasing; });
}

void BeginLetGo(const QString& pid, std::optional<int> blocksSent) {
    Change(pid, [&](Hold& hold) {
        hold.state = State::BeingReleased;
        hold.blocksSent = blocksSent;
    });
}

void LetGo(const QString& pid) {
    if (!ResourceStore::ResourceExists(ResourceStore::PARTICIPANT, pid))
        return Forget(pid);
    Change(pid, [](Hold& hold) { hold.state = State::Free; });
}

void LetGoRefused(const QString& pid) {
    Change(pid, [](Hold& hold) {
        hold.state = State::HeldHere;
        hold.blocksSent.reset();
    });
}

void Unanswered(const QString& pid) {
    Change(pid, [](Hold& hold) {
        if (IsHeldHere(hold.state) || hold.state == State::BeingReleased)
            hold.state = State::MaybeFree;
    });
}

void Tell(const QString& pid, const QVException& message) {
    Json all = Stored();
    Json params = Json::array();
    for (const QString& param : message.messageParams)
        params.push_back(param);
    all["untold"].push_back({{"pid", pid}, {"message", message.message}, {"params", params}});
    Store(all);
}

QList<QVException> TakeUntold() {
    Json all = Stored();
    QList<QVException> untold;
    for (const Json& each : Records::Member(all, "untold")) {
        QStringList params;
        for (const Json& param : Records::Member(each, "params")) {
            if (param.is_string())
                params << param.get<QString>();
        }
        untold << QVException(QString::fromStdString(each.value("message", std::string())), params);
    }
    if (!untold.isEmpty()) {
        all.erase("untold");
        Store(all);
    }
    return untold;
}

void Forget(const QString& pid) {
    Json all = Stored();
    if (const auto key = KeyOf(all, pid)) {
        all["holds"].erase(*key);
        Store(all);
    }
}

} // namespace Holds
