/*
 * Creates participants' logins and reads and changes their records. Sign-up and batch generation
 * both go through AddLogin, which takes the next number of a per-site counter and stores the
 * record with Save. Save files each record under its study and site, and AtSite uses that same key
 * to fetch a site's participants for counting, listing and bios. The researchers' calls check
 * through StudyService that the caller belongs to the study before they read or create anything.
 */
#include "tools/devbackend/RosterService.h"

#include "tools/devbackend/Documents.h"
#include "tools/devbackend/Refusal.h"

namespace DevBackend {
namespace {

/// Where participants who sign up by themselves are listed.
constexpr auto SIGNUP_SITE = "self";
// Inclusive: a request for 50 logins passes, one for 51 is refused.
constexpr int LARGEST_BATCH = 50;
/// Without the characters that are easily mistaken for each other.
constexpr auto PASSWORD_ALPHABET = "abcdefghjkmnpqrstuvwxyz23456789";

// The key for a site's counter and participants: "sample.study" and "lab" give "sample.study_lab".
QString SidSite(const QString& sid, const QString& site) {
    return sid + '_' + site;
}

} // namespace

void RosterService::AddRoutes(Router& router) {
    using Self = RosterService;
    using enum Login;
    // The handlers hold a bare pointer to this service, so it must outlive the router.
    router.Add({
        {"POST", "/participants/signup", Sync, std::bind_front(&Self::SignUp, this)},
        {"PUT", "/participants/*", Sync, std::bind_front(&Self::Update, this)},
        {"GET", "/participants/exist/*", Researcher, std::bind_front(&Self::Exist, this)},
        {"GET", "/studies/*/site/*/participants/gen/*", Researcher, std::bind_front(&Self::Generate, this)},
        {"GET", "/studies/*/site/*/participants/count", Researcher, std::bind_front(&Self::Count, this)},
        {"GET", "/studies/*/site/*/participants/startAt/*/limit/*", Researcher,
         std::bind_front(&Self::List, this)},
        {"GET", "/participantbios/list/study/*/site/*", Researcher, std::bind_front(&Self::ListBios, this)},
    });
}

// Throws when there is no such participant. Other services also call it for that check alone and
// drop the result.
Json RosterService::Get(const QString& pid) const {
    const auto participant = database.Find("participant", pid);
    Require(participant.has_value(), Refusals::UnknownParticipant);
    return *participant;
}

// The study is checked first, so a caller from outside it gets NoAccess whether or not the
// participant exists.
Json RosterService::GetFor(const Call& call, const QString& pid) const {
    studies.GetFor(call, SidOf(pid));
    return Get(pid);
}

// Rebuilds the combined key on every save, so that it follows the device: "sample.study_lab" with
// device "d1" gives "sample.study_lab_d1". The caller's object is changed too, and HandOver relies
// on that when it returns the record.
void RosterService::Save(Json& participant) {
    const QString sidSite = Text(participant, "sidSite");
    participant["sidSiteDevice"] = QString(sidSite + '_' + Text(participant, "device"));
    Stamp(participant);
    database.Put("participant", Text(participant, "pid"), participant, sidSite);
}

QString RosterService::AddLogin(const QString& sid, const QString& site, const QString& password) {
    // HasSite throws for an unknown study, so such a call ends here before anything is written.
    if (!studies.HasSite(sid, site))
        studies.AddSite(sid, site);
    const QString sidSite = SidSite(sid, site);
    // A site without a counter starts from 0, so its first login gets number 1.
    const int index = database.Find("lastIndex", sidSite).value_or(0).get<int>() + 1;
    database.Put("lastIndex", sidSite, index);

    const QString pid = site + QString::number(index) + '@' + sid;
    // The password is kept enciphered, as LogIn compares it in that form. The empty device means
    // that nobody holds the participant, so any device can log in first.
    Json participant{{"pid", pid},
                     {"vid", options.encipher(password)},
                     {"scheduleId", "Default"},
                     {"device", ""},
                     {"hasBio", false},
                     {"family", -1},
                     {"relationship", ""},
                     {"sidSite", sidSite},
                     {"pidIndex", index},
                     {"displayName", ""},
                     {"lastLogoutTime", ""},
                     {"hasAccessedSettings", false},
                     {"notifications", SetOf({})}};
    Save(participant);
    return pid;
}

Json RosterService::SignUp(const Call& call) {
    const QString password = Text(call.body, "pass");
    Require(!password.isEmpty());
    // Lowercased because study ids are made in lower case. The answer is an array even though it
    // holds a single id.
    return Json::array({AddLogin(Text(call.body, "sid").trimmed().toLower(), SIGNUP_SITE, password)});
}

Json RosterService::Generate(const Call& call) {
    studies.GetFor(call, call[0]);
    // AddLogin creates a missing site, so without this check a mistyped name would become a new
    // site.
    Require(studies.HasSite(call[0], call[1]), Refusals::UnknownSite);
    const int count = call[2].toInt();
    // toInt gives 0 for text that is no number, which the lower bound refuses.
    Require(count >= 1 && count <= LARGEST_BATCH);
    QStringList pids;
    // Each login gets a password of its own. The answer has the ids alone; the passwords stay
    // enciphered in the records.
    while (pids.size() < count)
        pids << AddLogin(call[0], call[1], RandomText(PASSWORD_ALPHABET, 8));
    return pids;
}

Json RosterService::Count(const Call& call) const {
    return {{"participantCount", AtSite(call).size()}};
}

Json RosterService::List(const Call& call) const {
    const qint64 first = call[2].toInt();
    // Selects by pidIndex and not by position in the list: start 11 with limit 10 gives the end
    // 21, so 11 to 20 stay. The sum is made in 64 bits, so two large numbers cannot overflow it.
    const qint64 end = first + call[3].toInt();
    std::vector<Json> page = AtSite(call);
    std::erase_if(page, [&](const Json& one) { return one["pidIndex"] < first || one["pidIndex"] >= end; });
    return page;
}

// Family and relationship are kept in the participant's record, so they are copied into each bio
// for the answer. Participants without a bio are left out.
Json RosterService::ListBios(const Call& call) const {
    Json bios = Json::array();
    for (const Json& participant : AtSite(call)) {
        if (auto bio = database.Find("bio", Text(participant, "pid"))) {
            (*bio)["family"] = participant["family"];
            (*bio)["relationship"] = participant["relationship"];
            bios.push_back(*bio);
        }
    }
    return bios;
}

Json RosterService::Exist(const Call& call) const {
    QStringList found;
    for (const QString& pid : call[0].split(',')) {
        // Checked for each id, as the list may span studies. One id from a study the caller has no
        // access to refuses the whole call.
        studies.GetFor(call, SidOf(pid));
        if (database.Find("participant", pid))
            found << pid;
    }
    found.removeDuplicates();
    return found;
}

// Takes over the fields named below and ignores all others, so a device cannot change the id,
// password or site this way.
Json RosterService::Update(const Call& call) {
    Json participant = Get(call[0]);
    const Json& changes = call.body.at("participant");
    // A missing or null field keeps its stored value. The second parameter is there for its type
    // alone, to which the sent value is converted.
    const auto take = [&]<typename Value>(const char* key, Value) {
        if (changes.contains(key) && !changes[key].is_null())
            participant[key] = changes[key].get<Value>();
    };
    take("hasBio", bool());
    take("hasAccessedSettings", bool());
    take("family", int());
    for (const char* key : {"displayName", "lastLogoutTime", "relationship"})
        take(key, QString());
    Save(participant);
    return Done();
}

// Includes the access check, which is why Count, List and ListBios make none themselves.
std::vector<Json> RosterService::AtSite(const Call& call) const {
    studies.GetFor(call, call[0]);
    return database.List("participant", SidSite(call[0], call[1]));
}

} // namespace DevBackend
