/*
 * Runs core components inside a TestApp and checks their state at chosen moments. The scene tests
 * load a QML string with Show, look items up by name or tag and move time on with Advance, so each
 * expectation depends on how far the clock has gone. The service tests fetch a shared object with
 * Get and call it directly. Restart begins a new run, which is how the session id and the
 * configuration file are checked across launches.
 */
#include "core/base/ComponentExtensions.h"
#include "core/base/EventNotificationCenter.h"
#include "core/base/ExtensionMethods.h"
#include "core/base/Fade.h"
#include "core/base/SceneManagerUtil.h"
#include "core/session/Session.h"
#include "core/util/AppConfig.h"
#include "tests/support/TestApp.h"

using testing::ElementsAre;

TEST(QVBehaviour, WindsUpFromTheLeavesAndWaitsForAnInactiveChild) {
    // Static because a member function of a local class cannot use an automatic variable of the
    // enclosing function.
    static QStringList order;
    struct Section : QVBehaviour {
        void AfterChildrenStart() override { order << Item()->objectName(); }
    };
    TestApp app;
    app.Show(R"(Item { Item { objectName: "Root"; Node.active: false
        Item { objectName: "A"; Item { objectName: "B" } }
        Item { Item { objectName: "Late"; Node.active: false } } } })");
    // Late sits under a plain Item that gets no Section, so Root has to wait for deeper
    // descendants too, not just for direct children.
    for (const char* name : {"Root", "A", "B", "Late"})
        AddComponent<Section>(Find(name));
    SetActive(Find("Root"), true);
    app.Advance(10ms);
    EXPECT_THAT(order, ElementsAre("B", "A"));
    SetActive(Find("Late"), true);
    app.Advance(10ms);
    EXPECT_THAT(order, ElementsAre("B", "A", "Late", "Root"));
}

TEST(Fades, ATransparentElementFinishesAtOnceAndAStoppedFadeNever) {
    TestApp app;
    app.Show(R"(Item { Item { objectName: "Panel"; opacity: 0 } })");
    QQuickItem* panel = Find("Panel");
    int completions = 0;
    const ExtensionMethods::FadeOptions options{.deactivateOnCompletion = true,
                                                .completion = [&] { ++completions; }};
    // Opacity is already 0, so the panel is deactivated without any Advance. This call accounts
    // for the single completion counted at the end.
    ExtensionMethods::FadeOut(panel, options);
    EXPECT_FALSE(IsActive(panel));

    ExtensionMethods::Show(panel);
    ExtensionMethods::FadeOut(panel, options);
    app.Advance(100ms);
    // Killing the fade after 100ms drops both its completion and its deactivation. Otherwise the
    // count would reach 2 or the panel would be inactive a second later.
    ExtensionMethods::FadeIn(panel, {.killCurrentAnimation = true});
    app.Advance(1s);
    EXPECT_TRUE(app.IsShown(panel));
    EXPECT_EQ(completions, 1);
}

TEST(Fades, ScenesChangeUnderTheCoverAndKeptObjectsStay) {
    TestApp app;
    app.StandIn("Next");
    const QByteArray scene =
        R"(Item { FadeCover { opacity: 0 } Item { Node.tag: "scenefade"; SceneFade {} } })";
    app.Show(scene);
    const QQuickItem* kept = FindWithTag("scenefade");
    // The second load brings another tagged item, but the one from the first load is the one that
    // remains.
    app.Show(scene);
    EXPECT_THAT(FindAllWithTag("scenefade"), ElementsAre(kept));

    QList<double> opacities;
    const auto note = [&] { opacities << Find("Fade")->opacity(); };
    app.Get<Fade>("Fade")->FadeTransition(note, note);
    app.Advance(600ms);
    EXPECT_THAT(opacities, ElementsAre(1, 0));

    const QString run = app.Get<Session>()->Id();
    app.Get<SceneManagerUtil>()->LoadScene("Next");
    // The swap happens 300ms after the call: at 290ms the old scene is still current.
    app.Advance(290ms);
    EXPECT_EQ(app.Scene(), "Test");
    app.Advance(10ms);
    EXPECT_EQ(app.Scene(), "Next");
    EXPECT_EQ(app.Get<Session>()->Id(), run);
    app.Restart();
    EXPECT_NE(app.Get<Session>()->Id(), run);
}

TEST(ComponentExtensions, FilterTypingAndScrollWithoutAGap) {
    TestApp app;
    app.Show(R"(Item { T.TextField { objectName: "Site"; width: 200; height: 40 }
        Flickable { objectName: "List"; y: 50; width: 100; height: 100; contentHeight: rows.height
            Column { id: rows; Repeater { model: 10; Item { objectName: "Row" + index; width: 9; height: 30 } } } } })");
    ComponentExtensions::AllowOnlyLowerCaseAlphabeticCharacters(Find("Site"));
    // The capital L is lowered, not dropped, while the blank, the digit and the accented letter
    // are removed.
    app.Type("Site", "La b1é");
    EXPECT_EQ(TextInput(Find("Site")).Text(), "lab");

    const ScrollView list(Find("List"));
    // Rows are 30 high, so Row2 starts at 60 and lands on the top edge. Row9 starts at 270, but
    // 300 of content in a view of 100 scrolls no further than 200.
    ComponentExtensions::BringChildIntoView(list, Find("Row2"));
    EXPECT_EQ(list.Position().y(), 60);
    ComponentExtensions::BringChildIntoView(list, Find("Row9"));
    EXPECT_EQ(list.Position().y(), 200);
}

TEST(EventNotificationCenter, DeliversInOrderAndRemovesOneListenerAtATime) {
    struct Listener : QObject {
        void First(const std::any& payload) { heard << std::any_cast<int>(payload); }
        void Second(const std::any&) { heard << 0; }
        QList<int> heard;
    } listener;
    TestApp app;
    auto* events = app.Get<EventNotificationCenter>();
    for (const auto operation : {&Listener::First, &Listener::Second, &Listener::First})
        events->AddListener("Tick", &listener, operation);
    events->Notify("Tick", 1);
    // Only the earlier of the two First registrations goes, so the next Tick adds 0 and then 2.
    events->RemoveListener("Tick", &listener, &Listener::First);
    events->Notify("Tick", 2);
    events->Notify("Unheard");
    EXPECT_THAT(listener.heard, ElementsAre(1, 0, 1, 0, 2));
}

TEST(LoginSession, NeedsRefreshInTheLastFiveMinutes) {
    TestApp app;
    auto* login = app.Get<SyncSession>();
    // With exactly 300 seconds left no refresh is due; with 299 it is.
    const qint64 expiry = app.clock.Wall().toSecsSinceEpoch() + 300;
    login->Cache("sync", {{"idToken", {{"jwtToken", "abc"}, {"payload", {{"exp", expiry}}}}}});
    EXPECT_EQ(login->idToken, "abc");
    EXPECT_FALSE(login->NeedsRefresh());
    app.Advance(1s);
    EXPECT_TRUE(login->NeedsRefresh());
}

TEST(AppConfig, IsWrittenWhenMissingAndLeftAloneWhenUnreadable) {
    TestApp app;
    const QString file = "system/appconfig.json";
    EXPECT_EQ(app.Read(file), "{\n    \"luckyDoorSeriesBlockOrder\": []\n}");
    const std::pair<QByteArray, QList<int>> cases[] = {{R"({"luckyDoorSeriesBlockOrder": [2, 1]})", {2, 1}},
                                                       {R"({"luckyDoorSeriesBlockOrder": "x"})", {}},
                                                       {"{broken", {}}};
    // The file is read on Restart, so it is written before. A wrong type or broken JSON gives an
    // empty order, not the previous case's 2, 1.
    for (const auto& [text, order] : cases) {
        app.Write(file, text);
        app.Restart();
        EXPECT_EQ(app.Get<AppConfig>()->parameters.luckyDoorSeriesBlockOrder, order);
        EXPECT_EQ(app.Read(file), text);
    }
}
