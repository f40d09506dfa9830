#include "core/api/Participantprogressrecords.h"

namespace API {

void Participantprogressrecords::CreateOrUpdate(const QString& pid, const Json& participantprogressrecord,
                                                APIDelegate callback) {
    Call(As::Sync, "POST", "/participantprogressrecords/{0}", {pid}, callback,
         {{"participantprogressrecord", participantprogressrecord}});
}

void Participantprogressrecords::Read(const QString& pid, APIDelegate callback) {
    Call(As::Sync, "GET", "/participantprogressrecords/{0}", {pid}, callback);
}

} // namespace API
