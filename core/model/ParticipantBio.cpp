/*
 * Reads participants' personal details as records, or leaves a list of them as JSON.
 */
#include "core/model/ParticipantBio.h"

#include "platform/records/RecordJson.h"

namespace Model {

void ParticipantBio::Fields(Records::FieldList& field) {
    field("pid", pid);
    field("firstName", firstName);
    field("lastName", lastName);
    field("dob", dob);
    field("email", email);
    field("phone", phone);
    field("family", family);
    field("relationship", relationship);
    field("version", version);
    field("createdAt", createdAt);
    field("updatedAt", updatedAt);
}

std::shared_ptr<ParticipantBio> ParticipantBio::ParseReadResponse(const Json& answer) {
    return Records::FromJson<std::shared_ptr<ParticipantBio>>(answer);
}

QList<std::shared_ptr<ParticipantBio>> ParticipantBio::ParseListResponse(const Json& answer) {
    return Records::FromJson<QList<std::shared_ptr<ParticipantBio>>>(answer);
}

Json ParticipantBio::ParseListResponseAndReturnItemsAsJSONArray(const Json& answer) {
    // The items do not pass through `Fields`, so members that it does not list survive. An answer
    // that is not an array, such as null or an object, becomes an empty array, so the caller can
    // iterate without checking.
    return answer.is_array() ? answer : Json::array();
}

} // namespace Model
