#include "core/api/Studies.h"

namespace API {

void Studies::Create(const Json& study, APIDelegate callback) {
    Call(As::Researcher, "POST", "/studies", {}, callback, {{"study", study}});
}

void Studies::Read(const QString& sid, APIDelegate callback) {
    Call(As::Researcher, "GET", "/studies/{0}", {sid}, callback);
}

void Studies::UpdateItem(const QString& sid, const Json& study, APIDelegate callback) {
    Call(As::Researcher, "PUT", "/studies/{0}", {sid}, callback, {{"study", study}});
}

void Studies::AddResearcher(const QString& sid, const QString& rid, APIDelegate callback) {
    Call(As::Researcher, "POST", "/studies/{0}/researchers/", {sid}, callback, {{"rid", rid}});
}

void Studies::DeleteResearcher(const QString& sid, const QString& rid, APIDelegate callback) {
    Call(As::Researcher, "DELETE", "/studies/{0}/researchers/{1}/", {sid, rid}, callback);
}

void Studies::CreateSite(const QString& sid, const QString& siteid, APIDelegate callback) {
    Call(As::Researcher, "POST", "/studies/{0}/siteSpec/sites", {sid}, callback, {{"siteid", siteid}});
}

void Studies::ReadSites(const QString& sid, APIDelegate callback) {
    Call(As::Researcher, "GET", "/studies/{0}/siteSpec/sites", {sid}, callback);
}

void Studies::Exists(const QString& sid, APIDelegate callback) {
    Call(As::Researcher, "GET", "/studies/exists/{0}", {sid}, callback);
}

} // namespace API
