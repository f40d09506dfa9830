#pragma once

#include "platform/base/Json.h"
#include "platform/records/Record.h"

namespace Model {

struct Site {
    static constexpr auto RecordName = "Model.Site";
    void Fields(Records::FieldList& field) {
        field("name", name);
        field("index", index);
    }

    bool operator==(const Site&) const = default;

    QString name; ///< three or more lower-case letters
    int index = 0;
};

struct SiteSpec {
    static constexpr auto RecordName = "Model.SiteSpec";
    void Fields(Records::FieldList& field) { field("sites", sites); }

    /// The answer is an array of sites.
    static SiteSpec ParseReadResponse(const Json& answer);

    QList<Site> sites;
};

} // namespace Model
