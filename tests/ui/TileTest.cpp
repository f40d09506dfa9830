/*
 * Tests the task tiles a participant taps or drags, and the participant icon. The fixture shows
 * one tile for Middle Fish and gives it a session with a current participant; the tests then
 * animate, lock, open and advance it. Time moves only by the amounts a test asks for, so checks
 * can fall just before and just after an expected change. Dragging and the participant icon use
 * scenes of their own.
 */
#include "core/catalogue/ConfigUtils.h"
#include "core/catalogue/TaskConfig.h"
#include "core/catalogue/TaskRegistry.h"
#include "core/progress/TaskProgressTracker.h"
#include "core/session/Session.h"
#include "platform/loop/Tween.h"
#include "tests/support/TestApp.h"
#include "ui/progress/BlockProgressBar.h"
#include "ui/tiles/GameIcon.h"
#include "ui/tiles/ParticipantIcon.h"

#include <QTest>

namespace {

// One tile at rest at x = 50, with its session set before any test acts on it. It has not entered
// yet: tests that tap it run an entry first.
struct Tile : testing::Test {
    Tile() {
        app.StandIn("MiddleFish");
        app.Show(
            R"(Item { TaskTile { objectName: "Tile"; x: 50; task: "Middle Fish" } FadeCover { opacity: 0 } })");
        tile = app.First<GameIcon>();
        tile->session = app.Get<Session>();
        tile->session->participantSession->SetCurrentParticipant(TaskConfig::DEMO_PARTICIPANT());
    }

    // Position 0 has no turns to wait for, so 300 ms cover the whole entry.
    void Enter() {
        tile->StartRoutine(tile->AnimateEntry(0));
        app.Advance(300ms);
    }
    // Measured in the scene, so that a shake shows up as a distance from 50.
    double Left() const { return tile->Item()->mapToScene({}).x(); }

    TestApp app;
    GameIcon* tile = nullptr;
};

} // namespace

TEST_F(Tile, EntersInTurnAndHandsOverItsTrackerOnOpening) {
    bool entered = false;
    QObject::connect(tile, &GameIcon::OnAnimateEntryComplete, [&] { entered = true; });
    // A later position waits longer: at 500 ms this tile is still hidden, 150 below its place, and
    // by 800 ms it has arrived.
    tile->StartRoutine(tile->AnimateEntry(5));
    app.Advance(500ms);
    EXPECT_FALSE(app.IsShown("Tile"));
    EXPECT_EQ(Tween::Offset(tile->Item()), QPointF(0, 150));
    app.Advance(300ms);
    EXPECT_TRUE(entered);

    const auto tracker = tile->taskTracker =
        std::make_shared<ProgressTracking::TaskProgressTracker>("Middle Fish");
    // The tile opens about 600 ms after the first tap: the advances add up to 590 ms, then 610 ms.
    // If the second tap restarted the wait, the scene would change only at about 700 ms.
    app.Tap("Tile");
    app.Advance(100ms);
    app.Tap("Tile");
    app.Advance(490ms);
    EXPECT_EQ(app.Scene(), "Test");
    app.Advance(20ms);
    EXPECT_EQ(app.Scene(), "MiddleFish");
    EXPECT_EQ(app.Get<Session>()->participantSession->taskTracker, tracker);
}

TEST_F(Tile, ShakesInsteadOfOpeningWhenLockedOrComplete) {
    Enter();
    // A tile that is both locked and complete shows the completed badge, not the lock.
    for (const auto& [locked, complete] : {std::pair(true, false), {false, true}, {true, true}}) {
        tile->SetLocked(locked);
        tile->SetComplete(complete);
        EXPECT_EQ(app.IsShown("StatusBg/Completed"), complete);
        EXPECT_EQ(app.IsShown("StatusBg/Locked"), !complete);
        app.Tap("Tile");
        app.Advance(50ms);
        EXPECT_GT(Left(), 60);
        // Well past the opening delay, so an opening that was merely late would be caught too.
        app.Advance(2s);
        ASSERT_EQ(app.Scene(), "Test");
    }

    // With a blank scene name a tap does nothing at all, not even a shake, although the tile is
    // still locked and complete from the last round.
    tile->sceneName = " ";
    app.Tap("Tile");
    app.Advance(50ms);
    EXPECT_EQ(Left(), 50);

    tile->sceneName = "MiddleFish";
    // The override wins over both states, which are still set.
    tile->overrideLock = true;
    app.Tap("Tile");
    app.WaitForScene("MiddleFish");
}

TEST_F(Tile, CelebratesOnlyARiseToTheEnd) {
    Enter();
    // The steps below share one tile, so each starts from the block the one before it left.
    // Whether to animate has to be set before the block, since setting the block is what moves the
    // progress.
    const auto celebrates = [this](int block, bool animated) {
        tile->SetAnimateProgress(animated);
        tile->SetBlock(block);
        app.Advance(1s);
        return Find("Confetti")->property("progress").toDouble() > 0;
    };
    EXPECT_FALSE(celebrates(2, false));
    EXPECT_FALSE(celebrates(0, false));
    // Animated, but it stops short of the end, which is block 2 for this task.
    EXPECT_FALSE(celebrates(1, true));
    EXPECT_DOUBLE_EQ(app.First<BlockProgressBar>()->Progress(), 58.33);
    EXPECT_TRUE(celebrates(2, true));
}

TEST_F(Tile, EveryTasksRingIsFullAtItsLastBlockAndNoSooner) {
    const auto* bar = app.First<BlockProgressBar>();
    for (const QString& title : TaskRegistry::Assessments() + TaskRegistry::Trainings()) {
        tile->Item()->setProperty("task", title);
        const bool hasPractice = ConfigUtils::GetInstanceForGame(title).HasPractice();
        // With practice the block numbers run one further: for a count of 3 the last is 3 with
        // practice and 2 without.
        const int last = TaskRegistry::BlocksForScene(title) - (hasPractice ? 0 : 1);
        tile->SetBlock(last - 1);
        EXPECT_LT(bar->Progress(), 100) << title;
        tile->SetBlock(last);
        EXPECT_EQ(bar->Progress(), 100) << title;
    }
}

TEST(TileDragging, OnlyAnEmptySlotTakesTheTile) {
    TestApp app;
    app.Show(R"(Row {
        component Slot: Item { width: 100; height: 100; GameSlot {} }
        Slot { objectName: "Start"
            Rectangle { objectName: "Tile"; width: 80; height: 80
                GameIconDragHandler { id: dragging } DragArea { handler: dragging } } }
        Slot { Item {} }
        Slot { objectName: "Free" } })");
    // The slots are 100 wide, so 150 is over the occupied second one and 250 over the free third.
    // The refused drop comes first because the next press again looks for the tile in its starting
    // slot.
    for (const auto& [x, slot] : {std::pair(150, "Start"), std::pair(250, "Free")}) {
        QTest::mousePress(&app.Window(), Qt::LeftButton, {}, {40, 40});
        for (const int at : {70, 100, x})
            QTest::mouseMove(&app.Window(), {at, 50});
        // The press was at the tile's middle, and that point must stay under the pointer.
        EXPECT_EQ(Find("Tile")->mapToScene({40, 40}), QPointF(x, 50));
        QTest::mouseRelease(&app.Window(), Qt::LeftButton, {}, {x, 50});
        EXPECT_EQ(Find("Tile")->parentItem(), Find(slot));
        // Either way the tile ends at its slot's corner, with nothing left over from the drag.
        EXPECT_EQ(Find("Tile")->position(), QPointF());
    }
}

TEST(ParticipantIcon, ShowsAndLogsItsNode) {
    TestApp app;
    app.Show(
        R"(Item { AppButton { objectName: "Icon"; onClicked: tile.DidTap(); ParticipantIcon { id: tile } } })");
    app.First<ParticipantIcon>()->SetParticipant("lab1@my.study");
    app.Tap("Icon");
    EXPECT_EQ(app.TextOf("Icon/Text"), "lab1@my.study");
    EXPECT_TRUE(app.log.Contains("Tapped lab1@my.study"));
}
