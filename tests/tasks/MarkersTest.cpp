/*
 * Checks how marker codes travel from the outlet to the inlet and which times they bear, first
 * looped back within the app and then through a Lab Streaming Layer library. A row's duration is
 * the time since the row before it in the same block.
 */
#include "tasks/markers/MarkerInlet.h"
#include "tasks/markers/MarkerStream.h"
#include "tests/support/SimulatedParticipant.h"

using testing::ElementsAre;

namespace {

void UseLsl(TestApp& app, const QString& library) {
    // Both values are set before the restart so that the app comes up with them; tests fetch the
    // inlet and outlet only afterwards.
    app.device.kind = Device::Kind::Windows;
    app.settings.Override("lslLibrary", library);
    app.Restart();
}

} // namespace

TEST(Markers, ARowIsWrittenTheSameInEveryLocale) {
    const QLocale before;
    QLocale::setDefault(QLocale("de_DE"));
    // German would write 1234,5, and that comma would look like one more column.
    EXPECT_EQ(MarkerRow(14, 212, 1234.5, QDateTime({2025, 1, 1}, {9, 5, 3})).ToString(),
              "14, 212, 1234.5, 09:05:03");
    // The default locale belongs to the whole process, so later tests would inherit it.
    QLocale::setDefault(before);
}

TEST(Markers, LoopbackStampsIgnoreAClockCorrectionInsideABlock) {
    TestApp app;
    const SimulatedParticipant player(app);
    app.Get<MarkerInlet>()->BeginBlock();
    app.Get<MarkerStream>()->Write(4001);
    // The wall clock goes back an hour in mid-block, yet the next row still reads 500 ms. Only a
    // new block takes up the corrected time, which is why the stamps then differ by -3600 s.
    app.clock.SetWall(app.clock.Wall().addSecs(-3600));
    app.Advance(500ms);
    app.Get<MarkerStream>()->Write(10);
    app.Get<MarkerInlet>()->BeginBlock();
    app.Get<MarkerStream>()->Write(4002);

    const auto& rows = player.markers;
    ASSERT_THAT(player.Codes(), ElementsAre(4001, 10, 4002));
    EXPECT_EQ(rows[1].Duration(), 500);
    EXPECT_EQ(rows[2].Duration(), 0);
    EXPECT_DOUBLE_EQ(rows[2].Timestamp() - rows[1].Timestamp(), -3600);
}

TEST(Markers, AMarkerAfterAFrameWaitBearsTheTimeOfTheSwapHoweverLateItComes) {
    struct Onset : Component {
        Routine Show() {
            co_await EndOfFrame();
            GetComponent<MarkerStream>(Item())->Write(2);
        }
    };
    TestApp app;
    const SimulatedParticipant player(app);
    auto* marker = app.Get<MarkerStream>();
    app.Get<MarkerInlet>()->BeginBlock();
    marker->Write(1);
    auto* onset = AddComponent<Onset>(Find("Session"));
    onset->StartRoutine(onset->Show());
    app.clock.Advance(100ms); // the program stalls after the swap at 30 ms
    // The swap is reported late, with its true time of 100 - 70 = 30 ms. Marker 2 must bear that
    // time, so marker 3, written at 100 ms, follows it by 70.
    Loop::Get().FramePresented(Loop::Get().FrameTicket(), app.clock.Monotonic() - 70ms);
    marker->Write(3);

    ASSERT_THAT(player.Codes(), ElementsAre(1, 2, 3));
    EXPECT_EQ(player.markers[1].Duration(), 30);
    EXPECT_EQ(player.markers[2].Duration(), 70);
}

// With TOLVANE_LIBLSL set to its file, this runs against the real library.
TEST(Markers, ComeBackInOrderOverTheLabStreamingLayer) {
    TestApp app;
    UseLsl(app, qEnvironmentVariable("TOLVANE_LIBLSL", BINARY_DIR "/libfakelsl.so"));
    const SimulatedParticipant player(app);
    auto* outlet = app.Get<MarkerStream>();
    auto* inlet = app.Get<MarkerInlet>();
    const auto inRealTime = [&](auto condition) {
        // The library runs in real time while the app's clock is simulated, so each look at the
        // condition also sleeps for 5 ms.
        app.WaitFor([&] { return QThread::msleep(5), condition(); });
    };

    inlet->CreateInletForStreamName("Marker_test");
    app.Advance(100ms);
    EXPECT_FALSE(inlet->IsReady() || outlet->IsReady());
    outlet->CreateStreamWithName("Marker_test");
    inRealTime([&] { return inlet->IsReady(); });
    // Codes sent before the two ends are joined may get lost, so 1 is repeated until one arrives.
    // How many do is left to chance, and they are taken out below.
    inRealTime([&] { return outlet->Write(1), !player.markers.isEmpty(); });

    outlet->WriteAt(2001, app.clock.Monotonic() - 250ms); // a press that a stall held back
    for (const int code : {-7, 200201})
        outlet->Write(code);
    inRealTime([&] { return player.Codes().endsWith(200201); });
    QList<int> codes = player.Codes();
    codes.removeAll(1);
    EXPECT_THAT(codes, ElementsAre(2001, -7, 200201));
    // The last row but one is -7. It follows 2001, which was stamped 250 ms earlier than it was
    // sent.
    EXPECT_EQ(player.markers[player.markers.size() - 2].Duration(), 250) << "stamped when it was made";
}

TEST(Markers, AMissingLibraryLeavesTheOutletUnreadyAndSaysWhy) {
    TestApp app;
    UseLsl(app, "no-such-liblsl");
    app.Get<MarkerStream>()->CreateStreamWithName("Marker_test");
    // Writing to an outlet that never became ready must simply return.
    app.Get<MarkerStream>()->Write(1);
    EXPECT_FALSE(app.Get<MarkerStream>()->IsReady());
    EXPECT_TRUE(app.log.Contains("no-such-liblsl"));
}
