#pragma once

#include "platform/base/Json.h"

/// The researcher's export of one site's biographies, as a CSV file in the "user" folder.
struct ParticipantBioResource {
    static constexpr auto RESOURCE_FILENAME_PREFIX = "pb";

    /// Today's file name, without its folder.
    static QString PathFor(const QString& sid, const QString& site);
    static void Serialize(const Json& biographies, const QString& sid, const QString& site);
};
