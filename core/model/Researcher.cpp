/*
 * Reads a researcher, or only the set of studies, from a backend answer.
 */
#include "core/model/Researcher.h"

#include "platform/records/RecordJson.h"

namespace Model {

void Researcher::Fields(Records::FieldList& field) {
    field("rid", rid);
    field("studies", studies);
    field("version", version);
    field("createdAt", createdAt);
    field("updatedAt", updatedAt);
}

std::shared_ptr<Researcher> Researcher::ParseReadResponse(const Json& answer) {
    return Records::FromJson<std::shared_ptr<Researcher>>(answer);
}

// Here the answer is the bare set, not a researcher with a `studies` member.
StringSet Researcher::ParseReadStudiesResponse(const Json& answer) {
    return Records::FromJson<StringSet>(answer);
}

} // namespace Model
