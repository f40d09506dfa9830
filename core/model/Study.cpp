/*
 * Builds, reads, checks and writes a study with its named schedules. After a read, the single
 * legacy schedule is moved into the dictionary, so later code can work with the dictionary alone.
 * The parse functions turn server answers into model values.
 */
#include "core/model/Study.h"

#include "core/util/LSLHelper.h"
#include "core/util/StringExtensions.h"
#include "platform/records/RecordJson.h"

using Records::FromJson;
using Records::Member;

namespace Model {

Study::Study() {
    schedules.Set("Default", std::make_shared<Schedule>());
}

Study::Study(const QString& sid) : Study() {
    this->sid = sid.toLower();
}

void Study::Fields(Records::FieldList& field) {
    field("sid", sid);
    field("researchers", researchers);
    field("siteSpec", siteSpec);
    field("version", version);
    field("createdAt", createdAt);
    field("updatedAt", updatedAt);
    field("schedules", schedules);
    field("schedule", schedule);
}

void Study::OnAfterDeserialize() {
    // The field is emptied in every case, so a later write does not carry the legacy schedule a
    // second time.
    const auto legacy = std::exchange(schedule, nullptr);
    // A schedule already stored under the name wins. A legacy schedule with nothing to play, such
    // as the empty one a new Study starts with, is dropped.
    if (legacy && !schedules.ContainsKey(legacy->name) && legacy->HasActionableElements())
        schedules.Set(legacy->name, legacy);
}

ValidationResult Study::IsValid() {
    if (sid.isEmpty())
        return ValidationResult::Invalid("StudyNameBlank");
    // Changes the study itself, so the checks below and later code see the lower-case id.
    sid = sid.toLower();
    if (!StringExtensions::IsValidDomain(sid))
        return ValidationResult::Invalid("StudyNameNotAValidDomain");
    // The limit counts UTF-8 bytes, not characters.
    if (sid.toUtf8().size() > LSLHelper::LONGEST_STUDY_ID)
        return ValidationResult::Invalid("StudyNameTooLong", {QString::number(LSLHelper::LONGEST_STUDY_ID)});
    if (schedules.Count() == 0)
        return ValidationResult::Invalid("StudyScheduleNull");
    // Only the default schedule is checked; others in the dictionary are not looked at.
    return DefaultSchedule()->IsValid();
}

std::shared_ptr<Study> Study::ParseReadResponse(const Json& answer) {
    return FromJson<std::shared_ptr<Study>>(answer);
}

bool Study::ParseExistsResponse(const Json& answer) {
    return FromJson<bool>(Member(answer, "exists"));
}

QString Study::ParseSidFromExistsResonse(const Json& answer) {
    return FromJson<QString>(Member(answer, "sid"));
}

QList<Site> Study::ParseReadSitesResponse(const Json& answer) {
    return SiteSpec::ParseReadResponse(answer).sites;
}

QList<Site> Study::ParseCreateSiteResponse(const Json& answer) {
    return SiteSpec::ParseReadResponse(answer).sites;
}

void StudyUpdate::Fields(Records::FieldList& field) {
    field("sid", sid);
    field("schedules", schedules);
}

} // namespace Model
