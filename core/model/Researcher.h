/*
 * Declares a researcher, identified by `rid`, with the set of studies and the readers for both the
 * whole record and the set alone.
 */
#pragma once

#include "core/model/StringSet.h"
#include "platform/base/Json.h"

namespace Model {

struct Researcher {
    static constexpr auto RecordName = "Model.Researcher";
    void Fields(Records::FieldList& field);

    static std::shared_ptr<Researcher> ParseReadResponse(const Json& answer);
    static StringSet ParseReadStudiesResponse(const Json& answer);

    QString rid; ///< the e-mail address
    StringSet studies;
    QString version;
    QString createdAt;
    QString updatedAt;
};

} // namespace Model
