#include "core/api/Participantbios.h"

namespace API {

void Participantbios::Create(const Json& participantbio, APIDelegate callback) {
    Call(As::Sync, "POST", "/participantbios", {}, callback, {{"participantbio", participantbio}});
}

void Participantbios::Read(const QString& pid, APIDelegate callback) {
    Call(As::Researcher, "GET", "/participantbios/{0}", {pid}, callback);
}

void Participantbios::UpdateItem(const QString& pid, const Json& participantbio, APIDelegate callback) {
    Call(As::Researcher, "PUT", "/participantbios/{0}", {pid}, callback,
         {{"participantbio", participantbio}});
}

void Participantbios::List(const QString& sid, const QString& site, APIDelegate callback) {
    Call(As::Researcher, "GET", "/participantbios/list/study/{0}/site/{1}", {sid, site}, callback);
}

} // namespace API
