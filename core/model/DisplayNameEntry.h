/*
 * Ties a participant id to a display name and declares readers for four kinds of backend answer:
 * an entry that may be absent, a single entry, a yes or no, and a map of names by id.
 */
#pragma once

#include "core/model/SerializableDictionary.h"
#include "platform/base/Json.h"

namespace Model {

/// Display names by participant id.
using DisplayNames = SerializableDictionary<QString, QString>;

struct DisplayNameEntry {
    static constexpr auto RecordName = "Model.DisplayNameEntry";
    void Fields(Records::FieldList& field);

    /// Nothing when the backend found no entry.
    static std::optional<DisplayNameEntry> ParseReadResponse(const Json& answer);
    static DisplayNameEntry ParseItem(const Json& answer);
    static bool ParseIsDisplayNameTakenResponse(const Json& answer);
    static DisplayNames ParseReadDisplayNamesForTeamWithMemberPidResponse(const Json& answer);

    QString pid;
    QString displayName;
    QString displayNameLowerCase;
};

} // namespace Model
