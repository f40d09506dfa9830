/*
 * Declares a participant's personal details, keyed by `pid`, with readers that give one record, a
 * list of records or the list as JSON.
 */
#pragma once

#include "platform/base/Json.h"
#include "platform/records/Record.h"

namespace Model {

/// A participant's personal details.
struct ParticipantBio {
    static constexpr auto RecordName = "Model.ParticipantBio";
    void Fields(Records::FieldList& field);

    static std::shared_ptr<ParticipantBio> ParseReadResponse(const Json& answer);
    static QList<std::shared_ptr<ParticipantBio>> ParseListResponse(const Json& answer);
    // The result is an array in all cases, empty when the answer is not one.
    static Json ParseListResponseAndReturnItemsAsJSONArray(const Json& answer);

    QString pid;
    QString firstName;
    QString lastName;
    QString dob;
    QString email;
    QString phone;
    int family = -1;
    QString relationship;
    QString version;
    QString createdAt;
    QString updatedAt;
};

} // namespace Model
