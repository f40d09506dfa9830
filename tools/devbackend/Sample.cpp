/*
 * Fills a backend with a study, its researcher, three logins and a team. AddTo goes through the
 * services instead of writing documents itself, so the sample has to pass their checks and follow
 * the order they need.
 */
#include "tools/devbackend/Sample.h"

#include "platform/base/BuildSettings.h"

namespace DevBackend {
namespace {

// Parsed when the sample is added, so a syntax error in it shows up as an exception at that point.
constexpr auto SCHEDULE = R"({
    "name": "Default",
    "notificationList": [
        {"notificationTimes": {"wrapperName": "Set", "values": ["09:30"], "type": "String"},
         "numberOfSessions": 3}
    ],
    "assessmentGroups": [
        {"title": "Baseline", "enforceSequence": true, "timelock": {"hours": 0, "minutes": 0},
         "scheduleOption": 1, "assessments": [{"title": "Middle Fish II"}]}
    ],
    "trainingGroups": {"items": [
        {"trainings": [{"title": "Breathe", "sessionMinutes": 1}, {"title": "Reflect", "sessionMinutes": 0}],
         "enforceSequence": true, "timelock": {"hours": 0, "minutes": 2}},
        {"trainings": [{"title": "Gratitude", "sessionMinutes": 1}],
         "enforceSequence": true, "timelock": {"hours": 0, "minutes": 0}}
    ]}
})";

} // namespace

Sample::Sample()
    : researcher(BuildSettings::Get().Text("sampleResearcher")),
      researcherPassword(BuildSettings::Get().Text("sampleResearcherPassword")),
      participantPassword(BuildSettings::Get().Text("sampleParticipantPassword")) {}

void Sample::AddTo(Backend& backend) const {
    // The study alone tells whether the sample is there.
    if (backend.database.Find("study", sid))
        return;
    backend.database.Transact([&] {
        // The order matters: AddLogin looks up the study, and saving the team looks up its
        // participants.
        backend.accounts.AddResearcher(researcher, researcherPassword);
        backend.studies.Create(sid, AsDefault(Json::parse(SCHEDULE)), researcher);
        // Only the number of ids counts here. The ids themselves come from the site's counter, so
        // the list must match what it yields: lab1, lab2, lab3.
        for (qsizetype i = 0; i < pids.size(); ++i)
            backend.roster.AddLogin(sid, site, participantPassword);
        backend.teams.Save(sid, "2025-01-01T09:00:00Z", pids.first(2));
    });
}

// Names and schedules are parallel lists, and StudyService insists on exactly one name "Default".
Json AsDefault(const Json& schedule) {
    return {{"keys", Json::array({"Default"})}, {"values", Json::array({schedule})}};
}

} // namespace DevBackend
