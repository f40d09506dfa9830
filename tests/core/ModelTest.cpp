/*
 * Fixes the form in which model records travel as JSON and are stored, and the rules they keep in
 * memory. The RecordJson tests parse an answer, write it again and compare, with attention to
 * null, missing, repeated and misshapen values. The StudyRecord tests cover the upgrade of old
 * studies, the order of validation and the ties between a schedule and its lists, and the last
 * test counts the reports of an observable list.
 */
#include "core/model/DisplayNameEntry.h"
#include "core/model/MessageGroup.h"
#include "core/model/MessageGroupTopic.h"
#include "core/model/Participant.h"
#include "core/util/Utils.h"
#include "platform/records/Nrbf.h"
#include "tests/core/Studies.h"

using namespace Model;
using namespace testing;

TEST(RecordJson, AStudyKeepsItsWireForm) {
    const std::string noTexts = R"({"wrapperName":"Set","values":[],"type":"String"})";
    const Json wire = Json::parse(R"({"sid":"my.study","researchers":{"wrapperName":"Set","values":["r@a.co"],
        "type":"String"},"siteSpec":{"sites":[{"name":"lab","index":2}]},"version":"3","createdAt":"c",
        "updatedAt":"u","schedules":{"keys":["Default"],"values":[{"isLocked":true,"name":"Default",
        "enforceNotifications":false,"notifications":)" +
                                  noTexts + R"(,"notificationList":[{"notificationTimes":)" + noTexts + R"(,
        "numberOfSessions":2}],"trainingGroups":{"items":[{"trainings":[{"title":"Relax","sessionMinutes":0.1,
        "sessionDurations":[],"notifications":)" +
                                  noTexts + R"(}],"enforceSequence":false,
        "timelock":{"hours":1,"minutes":2}}]},"assessmentGroups":[{"title":"A","enforceSequence":false,
        "timelock":{"hours":3,"minutes":4},"scheduleOption":3,"scheduleAfterXTrainingSessions":1,
        "assessments":[{"title":"Rest"}]}]}]}})");
    const auto study = Study::ParseReadResponse(wire);
    // The mixed case is put in after reading, so it is the writing that must bring the id back to
    // lower case.
    study->sid = "My.Study";
    // The texts are compared, so the order of the fields counts as well as their values. The 0.1
    // minutes must come out as 0.1 too, not with the further digits a float shows when widened to
    // double.
    EXPECT_EQ(Records::ToJson(study).dump(), wire.dump());
}

TEST(RecordJson, ALegacyReminderSetOfNoneStaysNoneThroughEverySave) {
    Study study("my.study");
    study.schedule.reset(); // reading clears it
    study.DefaultSchedule()->notifications.reset();
    const Json saved = Records::ToJson(study);
    const Json& schedule = saved["schedules"]["values"][0];
    // None has to be written as an explicit null: neither left out nor turned into an empty set,
    // which would be a different value.
    ASSERT_TRUE(schedule.contains("notifications"));
    EXPECT_TRUE(schedule["notifications"].is_null());

    Json missing = saved;
    missing["schedules"]["values"][0].erase("notifications");
    // A null and an absent key must both read as none, and both must be written as null again, so
    // further saves change nothing.
    for (const Json& read : {saved, missing}) {
        const auto again = Study::ParseReadResponse(read);
        EXPECT_FALSE(again->DefaultSchedule()->notifications) << read.dump();
        EXPECT_EQ(Records::ToJson(again).dump(), saved.dump());
    }

    const QByteArray stored = Nrbf::ToBytes(study);
    const auto restored = Nrbf::FromBytes<Study>(stored);
    EXPECT_FALSE(restored.DefaultSchedule()->notifications);
    // The binary form keeps the difference as well, and writing what was read gives the same
    // bytes.
    EXPECT_EQ(Nrbf::ToBytes(restored), stored);
}

TEST(RecordJson, AParticipantNeverTravelsWithEmptyDeviceOrRelationship) {
    Participant participant(PID, "v", true);
    // Set to a visible text so that the exact comparison below would show it if it were ever
    // written.
    participant.sid_gid = "in memory only";
    const Json wire = Records::ToJson(participant);
    EXPECT_EQ(
        wire.dump(),
        R"({"pid":"lab1@my.study","vid":"v","scheduleId":"Default","device":" ","hasBio":true,"family":-1,)"
        R"("relationship":" ","sidSite":"","sidSiteDevice":"","pidIndex":0,"createdAt":"","updatedAt":"",)"
        R"("version":"","displayName":"","lastLogoutTime":"","hasAccessedSettings":false,)"
        R"("notifications":{"wrapperName":"Set","values":[],"type":"String"}})");
    // An empty device and relationship travel as one space each, and reading has to turn that
    // space back into an empty text. The two are joined because the sum is empty only if both are.
    const auto read = Participant::ParseReadResponse(wire);
    EXPECT_EQ(read->device + read->relationship, "");
    // The study id is the part of the pid after the @, so a participant without a pid has none to
    // give and throws.
    EXPECT_EQ(read->sid(), "my.study");
    EXPECT_THROW(Participant().sid(), Error);
}

TEST(RecordJson, AnswersOfAnotherShapeGiveDefaults) {
    // The last text is an object whose fields have the wrong types: each such field must fall back
    // to its default instead of failing the whole answer.
    for (const char* text : {"null", "3", R"("x")", R"({"family":"x","notifications":[],"pid":{}})"}) {
        const Json answer = Json::parse(text);
        EXPECT_EQ(Participant::ParseReadResponse(answer)->family, -1) << text;
        EXPECT_THAT(Participant::ParseListResponse(answer), IsEmpty()) << text;
        EXPECT_EQ(MessageGroupTopicList::ParseReadResponse(answer), nullptr) << text;
    }
    // A null inside a list still yields a participant filled with defaults, so callers may use
    // every element without testing the pointer.
    EXPECT_THAT(Participant::ParseListResponse(Json::parse("[null]")), ElementsAre(NotNull()));
}

TEST(RecordJson, Parsers) {
    // A fractional count is rounded up, 20.2 to 21, while a whole one stays as it is.
    EXPECT_EQ(Participant::ParseCountResponse({{"participantCount", 20.2}}), 21);
    EXPECT_EQ(Participant::ParseCountResponse({{"participantCount", 20}}), 20);
    // The found flag decides: the item is ignored even though it is there.
    EXPECT_FALSE(DisplayNameEntry::ParseReadResponse(Json::parse(R"({"found":false,"item":{"pid":"a"}})")));
    // The same pid twice is accepted in this answer and the later name wins, unlike in a stored
    // dictionary, where a repeated key is an error.
    const DisplayNames names = DisplayNameEntry::ParseReadDisplayNamesForTeamWithMemberPidResponse(
        Json::parse(R"([{"pid":"a","displayName":"Old"},{"pid":"a","displayName":"New"}])"));
    EXPECT_THAT(names.Values(), ElementsAre("New"));

    // The repeated pid is dropped and the order of first appearance kept.
    const MessageGroup team("g", "my.study", {"a", "b", "a"});
    EXPECT_THAT(team.pids.values, ElementsAre("a", "b"));
    const auto teams = MessageGroup::ParseReadMessageGroupsInStudyResponseAndReturnMessageGroup(
        Json::array({Records::ToJson(team)}));
    EXPECT_TRUE(teams->IsPidInAnyGroup("b"));
    EXPECT_FALSE(teams->IsPidInAnyGroup("B"));
}

TEST(RecordJson, ADictionaryThatDoesNotPairUpIsRefused) {
    const auto read = [](const char* text) {
        return ErrorOf([&] { Records::FromJson<DisplayNames>(Json::parse(text)); });
    };
    EXPECT_TRUE(read(R"({"keys":["a"],"values":[]})").startsWith("there are 1 keys and 0 values"));
    // The counts agree here, so it is the repeated key alone that has to be refused.
    EXPECT_NE(read(R"({"keys":["a","a"],"values":["x","y"]})"), "");
}

TEST(StudyRecord, LegacyContentIsUpgraded) {
    Json legacy =
        Json::parse(R"({"schedule":{"training":{"title":"Relax","notifications":{"values":["08:00"]},
        "sessionDurations":[{"sessions":2,"minutes":5},{"sessions":1,"minutes":10}]}}})");
    const auto study = Study::ParseReadResponse(legacy);
    const auto schedule = study->DefaultSchedule();
    // After the upgrade the old places must be empty, since the content now lives in the training
    // groups and in the reminders by session.
    EXPECT_FALSE(study->schedule || schedule->training || schedule->notifications);
    QList<float> minutes;
    for (const auto& group : schedule->trainingGroups)
        minutes << group->trainings.at(0)->sessionMinutes;
    // Each session becomes a group of its own: two of 5 minutes and one of 10 give 5, 5, 10.
    EXPECT_THAT(minutes, ElementsAre(5, 5, 10));
    // The single old reminder has to cover all three sessions and end there, so the fourth has
    // none.
    EXPECT_THAT(schedule->NotificationTimeForSession(3).value().values, ElementsAre("08:00"));
    EXPECT_FALSE(schedule->NotificationTimeForSession(4));

    // With a schedule named Default already present, the old one is not moved in, and the empty
    // one keeps its 0 sessions.
    legacy["schedules"] = Json::parse(R"({"keys":["Default"],"values":[{}]})");
    EXPECT_EQ(Study::ParseReadResponse(legacy)->DefaultSchedule()->MaxSessions(), 0) << "the name is taken";

    // One group per session would mean over two billion groups, so the count must be refused.
    // Default is still taken at this point, and the refusal has to come all the same.
    legacy["schedule"]["training"]["sessionDurations"][1]["sessions"] = INT_MAX;
    EXPECT_THROW(Study::ParseReadResponse(legacy), Error);
}

TEST(StudyRecord, TheFirstFailingRuleIsReported) {
    // Each case makes one change to a sound study and gives the key of the expected message with
    // its replacements joined on; an empty text means the study stays valid.
    const std::vector<std::pair<QString, std::function<void(Study&, Schedule&)>>> cases = {
        {"", [](Study& study, Schedule&) { study.sid = "MY.Study"; }},
        {"StudyNameBlank", [](Study& study, Schedule&) { study.sid = ""; }},
        {"StudyNameNotAValidDomain", [](Study& study, Schedule&) { study.sid = "a.b"; }},
        {"StudyScheduleNull", [](Study& study, Schedule&) { study.schedules.Clear(); }},
        {"StudyEmpty", [](Study&, Schedule& s) { s.trainingGroups[0]->trainings[0]->sessionMinutes = 0; }},
        {"TrainingTitleBlank", [](Study&, Schedule& s) { AddTrainings(s, {""}); }},
        {"Invalid Session Minutes value for Relax",
         [](Study&, Schedule& s) { AddTrainings(s, {"Relax"})->trainings[0]->sessionMinutes = 0; }},
        {"", [](Study&, Schedule& s) { AddTrainings(s, {"Reflect"})->trainings[0]->sessionMinutes = 0; }},
        {"AssessmentGroupTitleBlank", [](Study&, Schedule& s) { AddAssessments(s, "", {}); }},
        {"AssessmentGroupEmpty", [](Study&, Schedule& s) { AddAssessments(s, "A", {}); }},
        {"ScheduleAfterXTrainingSessionsOutOfRange",
         [](Study&, Schedule& s) { AddAssessments(s, "A", {"Rest"}, 3, 0); }},
        {"ScheduleAfterXTrainingSessionsOutOfRange",
         [](Study&, Schedule& s) { AddAssessments(s, "A", {"Rest"}, 3, 2); }},
        {"OneOrMoreInvalidNotificationSessionValues",
         [](Study&, Schedule& s) { AddReminders(s, "08:00", 0); }},
        {"NotificationsNotEqualToSessions5,1", [](Study&, Schedule& s) { AddReminders(s, "08:00", 5); }},
    };
    for (const auto& [expected, change] : cases) {
        Study study("my.study");
        const auto schedule = study.DefaultSchedule();
        // One training makes exactly one session. So an assessment after 0 or 2 sessions is out of
        // range, and reminders for five sessions are reported as "5,1".
        AddTrainings(*schedule, {"Breathe"});
        change(study, *schedule);
        const ValidationResult result = study.IsValid();
        EXPECT_EQ(result.messageKey + result.replacements.join(','), expected);
        EXPECT_EQ(result.isValid, expected.isEmpty());
    }
}

TEST(StudyRecord, RemovingTheLastTrainingMakesAssessmentsFlexibleEvenInACopy) {
    const auto original = std::make_shared<Schedule>();
    AddTrainings(*original, {"Breathe"});
    AddTrainings(*original, {"Relax"});
    AddAssessments(*original, "A", {"Rest"}, AssessmentGroup::AfterAllTraining);

    // The schedule reacts to changes of its own training groups. A clone must have that tie made
    // anew to itself, or removing from the copy would leave the copy's assessments as they were.
    const auto copy = Utils::DeepClone(original);
    copy->trainingGroups.Remove(copy->trainingGroups[0]);
    EXPECT_EQ(copy->assessmentGroups[0]->scheduleOption, AssessmentGroup::AfterAllTraining);
    copy->trainingGroups.Remove(copy->trainingGroups[0]);
    // With no training left there is nothing for the assessment to follow, so its option changes;
    // after the first removal one training remained and the option stood.
    EXPECT_EQ(copy->assessmentGroups[0]->scheduleOption, AssessmentGroup::Flexible);
    // Two trainings and the assessment after them make three sessions, so the removals did not
    // reach the original.
    EXPECT_EQ(original->MaxSessions(), 3);
}

TEST(ObservableList, ForwardsAnItemsChangeOnlyWhileItemListAndListenerAreTogether) {
    const auto team = std::make_shared<MessageGroup>();
    MessageGroupList list;
    int reports = 0;
    auto listener = std::make_unique<QObject>();
    list.OnChange.Add(listener.get(), [&](const auto&) { ++reports; });

    list.Add(team);
    // The clone is dropped at once. It must neither report to the listener nor disturb the list's
    // own tie to the team.
    list.Clone();
    team->OnValueChange(team);
    // One report for Add and one for the team's change. Remove then brings the third, and the
    // team's next change none.
    EXPECT_EQ(reports, 2);
    list.Remove(team);
    team->OnValueChange(team);
    EXPECT_EQ(reports, 3);
    // The subscription is bound to this object and ends with it, so the Add that follows goes
    // unreported.
    listener.reset();
    list.Add(team);
    EXPECT_EQ(reports, 3);
}
