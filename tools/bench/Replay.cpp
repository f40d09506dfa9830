// Reading and replaying a long progress log.
#include "core/progress/Evaluator.h"
#include "core/sync/ResourceStore.h"
#include "platform/base/Error.h"
#include "platform/records/RecordJson.h"
#include "tools/bench/Bench.h"
#include "tools/bench/LiveApp.h"

namespace {

using namespace Bench;

// The printed name replay_10000_ms spells this number out, so change them together.
constexpr int RECORDS = 10'000;

const bool added = AddGroup("replay", [] {
    const LiveApp app;
    const QString pid = "lab1@bench.study";
    const Json session = {{"trainings", {{{"title", "Breathe"}, {"sessionMinutes", 5}}}}};
    // One session more than there are records, so that an unfinished one is left to find.
    const auto schedule = Records::FromJson<std::shared_ptr<Model::Schedule>>(
        {{"trainingGroups", {{"items", Json(RECORDS + 1, session)}}}});
    const Model::ParticipantProgressBlockEndItem record(pid, "", "Breathe", 1, 3, 2, "2025-03-05T09:00:00Z");
    // One serialised record is repeated, and the file is written before the clock starts.
    Persistence::WriteFile(ResourceStore::PathFor(ResourceStore::PARTICIPANTPROGRESSRECORD, pid),
                           Nrbf::ToBytes(record).repeated(RECORDS));

    const double start = Now();
    const auto next = ProgressTracking::Evaluator::Next(nullptr, pid, *schedule);
    const double elapsed = Now() - start;
    // 10,000 records finish sessions 1 to 10,000, so the next must be 10,001; with any other
    // answer the time would be meaningless.
    if (!next || next->sessionNumber != RECORDS + 1)
        throw Error("The replay did not reach the last session.");
    Print("replay_10000_ms", elapsed * 1000);
});

} // namespace
