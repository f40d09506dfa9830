#pragma once

#include "core/model/StringSet.h"
#include "platform/base/Json.h"

namespace Model {

struct Study;

struct Participant {
    static constexpr auto RecordName = "Model.Participant";
    void Fields(Records::FieldList& field);
    /// The backend's store refuses empty texts, so an empty `device` or `relationship` travels as a space.
    void OnBeforeSerialize();
    void OnAfterDeserialize();

    Participant() = default;
    Participant(QString pid, QString vid, bool hasBio);

    /// The study id within `pid`. Fails when that has no "@".
    QString sid() const;

    static std::shared_ptr<Participant> ParseReadResponse(const Json& answer);
    static std::shared_ptr<Participant> ParseLoginResponse(const Json& answer);
    static QList<std::shared_ptr<Participant>> ParseListResponse(const Json& answer);
    static QStringList ParseExistResponse(const Json& answer);
    static int ParseCountResponse(const Json& answer);
    static std::shared_ptr<Study> ParseReadStudyResponse(const Json& answer);
    static QStringList ParseReadS3SignedUrlsResponse(const Json& answer);
    /// One upload address per data file, in file order.
    static QStringList ParseSaveParticipantStateResponse(const Json& answer);

    QString pid; ///< a name, "@" and the study id
    QString vid; ///< the password, enciphered with `CryptoExtensions::Encrypt`
    QString scheduleId = "Default";
    QString device; ///< the id of the device that holds the participant
    bool hasBio = false;
    int family = -1;
    QString relationship;
    QString sidSite;
    QString sidSiteDevice;
    int pidIndex = 0; ///< the running number of a generated login
    QString createdAt;
    QString updatedAt;
    QString version;
    QString displayName;
    QString lastLogoutTime; ///< in UTC; the time lock counts from it
    bool hasAccessedSettings = false;
    StringSet notifications;

    QString sid_gid; ///< the key of the team's topics; never written
};

} // namespace Model
