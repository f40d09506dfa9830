#pragma once

#include "core/model/Schedule.h"
#include "core/model/SerializableDictionary.h"
#include "core/model/SiteSpec.h"

namespace Model {

/// Schedules by name.
using Schedules = SerializableDictionary<QString, std::shared_ptr<Schedule>>;

struct Study {
    static constexpr auto RecordName = "Model.Study";
    void Fields(Records::FieldList& field);
    void OnBeforeSerialize() { sid = sid.toLower(); }
    /// A study that is read has only the schedules it was given, or its legacy one would find its name taken.
    void OnBeforeDeserialize() { schedules.Clear(); }
    /// Moves the legacy `schedule` into `schedules`.
    void OnAfterDeserialize();

    /// With one empty schedule, "Default".
    Study();
    explicit Study(const QString& sid);

    /// The schedule that the editor edits. Fails when there is none.
    std::shared_ptr<Schedule> DefaultSchedule() const { return schedules.At("Default"); }
    /// Lower-cases `sid`, then checks it and the default schedule.
    ValidationResult IsValid();

    static std::shared_ptr<Study> ParseReadResponse(const Json& answer);
    static bool ParseExistsResponse(const Json& answer);
    static QString ParseSidFromExistsResonse(const Json& answer);
    static QList<Site> ParseReadSitesResponse(const Json& answer);
    static QList<Site> ParseCreateSiteResponse(const Json& answer);

    QString sid;
    StringSet researchers;
    SiteSpec siteSpec;
    QString version;
    QString createdAt;
    QString updatedAt;
    Schedules schedules;
    std::shared_ptr<Schedule> schedule = std::make_shared<Schedule>(); ///< legacy
};

/// The body of a study update. Shares the study's schedules.
struct StudyUpdate {
    static constexpr auto RecordName = "Model.StudyUpdate";
    void Fields(Records::FieldList& field);

    StudyUpdate() = default;
    explicit StudyUpdate(const Study& study) : sid(study.sid), schedules(study.schedules) {}

    QString sid;
    Schedules schedules;
};

} // namespace Model
