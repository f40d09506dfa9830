#include "core/model/DisplayNameEntry.h"

#include "platform/records/RecordJson.h"

using Records::FromJson;
using Records::Member;

namespace Model {

void DisplayNameEntry::Fields(Records::FieldList& field) {
    field("pid", pid);
    field("displayName", displayName);
    field("displayNameLowerCase", displayNameLowerCase);
}

std::optional<DisplayNameEntry> DisplayNameEntry::ParseReadResponse(const Json& answer) {
    if (!FromJson<bool>(Member(answer, "found")))
        return std::nullopt;
    return ParseItem(Member(answer, "item"));
}

DisplayNameEntry DisplayNameEntry::ParseItem(const Json& answer) {
    return FromJson<DisplayNameEntry>(answer);
}

bool DisplayNameEntry::ParseIsDisplayNameTakenResponse(const Json& answer) {
    return FromJson<bool>(Member(answer, "result"));
}

DisplayNames DisplayNameEntry::ParseReadDisplayNamesForTeamWithMemberPidResponse(const Json& answer) {
    DisplayNames names;
    for (const DisplayNameEntry& entry : FromJson<QList<DisplayNameEntry>>(answer))
        names.Set(entry.pid, entry.displayName);
    return names;
}

} // namespace Model
