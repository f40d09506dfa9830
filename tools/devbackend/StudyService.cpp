/*
 * Keeps each study as one document with its researchers, sites and schedules, and decides which
 * researchers may work on it. GetFor is the access check, which other services also call before
 * they do a researcher's work. A change reads the document, alters one part and writes the whole
 * back through Save. Schedules pass Checked whenever a study is created or updated.
 */
#include "tools/devbackend/StudyService.h"

#include "tools/devbackend/Documents.h"
#include "tools/devbackend/Refusal.h"

namespace DevBackend {
namespace {

// The two lists are parallel, so two names with one schedule are refused. "Default" must occur
// exactly once because AddLogin gives that schedule to every new participant. The argument is
// returned so that the check fits inside an expression.
const Json& Checked(const Json& schedules) {
    const Json& names = schedules.at("keys");
    Require(names.size() == schedules.at("values").size() && std::ranges::count(names, Json("Default")) == 1);
    return schedules;
}

} // namespace

void StudyService::AddRoutes(Router& router) {
    using Self = StudyService;
    constexpr Login login = Login::Researcher;
    router.Add({
        {"POST", "/studies", login, std::bind_front(&Self::Post, this)},
        {"GET", "/studies/exists/*", login, std::bind_front(&Self::Exists, this)},
        {"GET", "/studies/*", login, std::bind_front(&Self::Read, this)},
        {"PUT", "/studies/*", login, std::bind_front(&Self::Update, this)},
        {"POST", "/studies/*/researchers/", login, std::bind_front(&Self::AddResearcher, this)},
        {"DELETE", "/studies/*/researchers/*/", login, std::bind_front(&Self::RemoveResearcher, this)},
        {"POST", "/studies/*/siteSpec/sites", login, std::bind_front(&Self::PostSite, this)},
        {"GET", "/researchers/*/studies", login, std::bind_front(&Self::ListOwn, this)},
    });
}

// Makes no access check, so calls on a researcher's behalf need GetFor.
Json StudyService::Get(const QString& sid) const {
    const auto study = database.Find("study", sid);
    Require(study.has_value(), Refusals::UnknownStudy);
    return *study;
}

Json StudyService::GetFor(const Call& call, const QString& sid) const {
    const auto study = database.Find("study", sid);
    // A study that does not exist and one of other researchers get the same refusal.
    Require(study && ValuesOf(study->at("researchers")).contains(call.user), Refusals::NoAccess);
    return *study;
}

Json StudyService::Create(const QString& sid, const Json& schedules, const QString& rid) {
    // "sample.study" fits. The pattern has neither "@" nor "_", which join study ids to other
    // parts in participants' ids and in database keys.
    Require(Matches(sid, R"([a-z0-9]{2,}\.[a-z0-9]+)"));
    Require(!database.Find("study", sid), Refusals::StudyExists);
    return Save({{"sid", sid},
                 {"researchers", SetOf({rid})},
                 {"siteSpec", {{"sites", Json::array()}}},
                 {"schedules", Checked(schedules)}});
}

bool StudyService::HasSite(const QString& sid, const QString& site) const {
    // A copy, because Get returns a temporary that is gone after this statement. An unknown study
    // throws here and does not count as "no such site".
    const Json sites = Get(sid)["siteSpec"]["sites"];
    return std::ranges::any_of(sites, [&](const Json& known) { return Text(known, "name") == site; });
}

Json StudyService::AddSite(const QString& sid, const QString& site) {
    // Digits would make participants' ids ambiguous: site "lab1" with number 2 and site "lab" with
    // number 12 would both give "lab12".
    Require(Matches(site, "[a-z]{3,}"));
    Require(!HasSite(sid, site), Refusals::SiteExists);
    Json study = Get(sid);
    Json& sites = study["siteSpec"]["sites"];
    // The size is read before the new entry goes in, so the first site gets index 0.
    sites.push_back({{"name", site}, {"index", sites.size()}});
    Save(study);
    return sites;
}

Json StudyService::Post(const Call& call) {
    const Json& study = call.body.at("study");
    // The caller becomes the study's first researcher, whatever the body says about researchers.
    return Create(Text(study, "sid").toLower(), study.at("schedules"), call.user);
}

Json StudyService::Update(const Call& call) {
    Json study = GetFor(call, call[0]);
    // Nothing else is taken from the study sent, so researchers and sites keep their stored
    // values.
    study["schedules"] = Checked(call.body.at("study").at("schedules"));
    return Save(study);
}

Json StudyService::Exists(const Call& call) const {
    // The id goes back as typed: that is how the editor tells which of its questions was answered.
    return {{"exists", database.Find("study", call[0].toLower()).has_value()}, {"sid", call[0]}};
}

Json StudyService::ListOwn(const Call& call) const {
    // Researchers can list their own studies alone.
    Require(call[0].toLower() == call.user, Refusals::NotLoggedIn);
    QStringList sids;
    // Studies are stored without a group to select by, so this goes through all of them.
    for (const Json& study : database.List("study")) {
        if (ValuesOf(study["researchers"]).contains(call.user))
            sids << Text(study, "sid");
    }
    return SetOf(sids);
}

Json StudyService::AddResearcher(const Call& call) {
    Json study = GetFor(call, call[0]);
    const QString rid = Text(call.body, "rid").toLower();
    // Without an account, the id would stand in the study with nobody able to use it.
    Require(accounts.HasResearcher(rid), Refusals::UnknownResearcher);
    study["researchers"] = SetOf(ValuesOf(study["researchers"]) << rid);
    return Save(study);
}

Json StudyService::RemoveResearcher(const Call& call) {
    Json study = GetFor(call, call[0]);
    QStringList rids = ValuesOf(study["researchers"]);
    // Removing someone who is not in the list changes nothing and still succeeds.
    rids.removeAll(call[1].toLower());
    // A study without researchers would be out of reach, since GetFor would refuse everyone.
    Require(!rids.isEmpty(), Refusals::LastResearcher);
    study["researchers"] = SetOf(rids);
    return Save(study);
}

Json StudyService::PostSite(const Call& call) {
    GetFor(call, call[0]);
    return AddSite(call[0], Text(call.body, "siteid"));
}

// Stamps its own copy, so callers that need the stored state must use the returned one.
Json StudyService::Save(Json study) {
    Stamp(study);
    database.Put("study", Text(study, "sid"), study);
    return study;
}

} // namespace DevBackend
