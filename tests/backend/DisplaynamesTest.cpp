/*
 * Checks when team mates' names become ready: first from the cache on the device, then from the
 * backend, which is asked once per run. Visit opens a scene with a new resource and collects the
 * mate's name at each ready signal, so the length of its list tells how many sources answered.
 * NewRun restarts the app and logs in again, while the backend and the cache stay.
 */
#include "core/catalogue/TaskConfig.h"
#include "core/model/Participant.h"
#include "core/session/Session.h"
#include "core/sync/DisplaynamesResource.h"
#include "tests/support/TestApp.h"
#include "tests/support/TestBackend.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class DisplaynamesTest : public testing::Test, public TestApp {
protected:
    DisplaynamesTest() {
        backend.SetDisplayName(mate, "Grace");
        NewRun();
    }

    void NewRun() {
        Restart();
        backend.LogInAccounts();
        backend.LogInParticipant(backend.pids[0]);
    }

    /// Opens a scene, and returns the team mate's name each time that names were ready.
    QStringList Visit() {
        Show("Item { objectName: 'Board' }");
        auto* resource = AddComponent<DisplaynamesResource>(Find("Board"));
        QStringList names;
        // Declared after names, so the connection is cut before the list that the lambda writes to
        // is gone.
        const QObject listener;
        QObject::connect(resource, &DisplaynamesResource::OnDataReady, &listener,
                         [&] { names << resource->DisplayNames().value().Value(mate); });
        Advance(3s);
        return names;
    }

    TestBackend backend;
    const QString mate = backend.pids[1];
};

TEST_F(DisplaynamesTest, NamesComeFromTheCacheAndAreFetchedOncePerRun) {
    EXPECT_THAT(Visit(), ElementsAre("Grace"));
    backend.SetDisplayName(mate, "Hopper");
    EXPECT_THAT(Visit(), ElementsAre("Grace"));

    NewRun();
    // The cache still says Grace. A failed fetch does not count as this run's fetch, so the next
    // visit signals twice: the cached name, then the new one.
    backend.Fail("displaynames");
    EXPECT_THAT(Visit(), ElementsAre("Grace"));
    backend.Heal();
    EXPECT_THAT(Visit(), ElementsAre("Grace", "Hopper"));
}

TEST_F(DisplaynamesTest, ACacheThatCannotBeReadCountsAsAbsent) {
    Write("system/displaynames_sample.study.dat", QByteArray(48, 'x'));
    device.online = false;
    EXPECT_THAT(Visit(), IsEmpty());
    EXPECT_FALSE(First<DisplaynamesResource>()->DisplayNames());

    Get<LocalParticipantSession>()->CurrentParticipant()->displayName = "Ada";
    First<DisplaynamesResource>()->CreateDisplayNamesDictionaryForOnDeviceParticipant();
    EXPECT_THAT(First<DisplaynamesResource>()->DisplayNames()->Values(), ElementsAre("Ada"));

    device.online = true;
    EXPECT_THAT(Visit(), ElementsAre("Grace"));
}

TEST_F(DisplaynamesTest, TheDemoParticipantHasNone) {
    Get<LocalParticipantSession>()->LoginParticipant(TaskConfig::DEMO_PARTICIPANT());
    EXPECT_THAT(Visit(), IsEmpty());
    EXPECT_THAT(backend.calls, IsEmpty());
}

} // namespace
