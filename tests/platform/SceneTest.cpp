/*
 * Exercises the scene tree and the loop that drives it: finding and activating objects, the steps
 * of components, routines, tweens, input, controls and texts. A test shows a scene written in QML,
 * adds components or starts work on its objects, and moves the virtual clock with Advance. Probe
 * and Stepper note their steps in a list that the test provides, so that their order can be
 * compared. Much of it is about what must no longer happen once an object or its scene has gone.
 */
#include "platform/base/Error.h"
#include "platform/input/EventClock.h"
#include "platform/loop/Tween.h"
#include "platform/scene/Node.h"
#include "tests/support/TestApp.h"

using testing::ElementsAre;

namespace {

/// Notes its steps as "<object> <step>".
struct Probe : Component {
    void Note(const QString& step) { *steps << Item()->objectName() + ' ' + step; }
    void OnCreate() override { Note("create"); }
    void OnStart() override { Note("start"); }
    void OnDeactivated() override { Note("off"); }
    void OnDisposed() override { Note("disposed"); }

    // Shared by all probes; a test has to point it at its own list before it adds the first one.
    static inline QStringList* steps;
};

/// Notes the turns' steps that it has work for; the one on "A" adds one on "D" in its first frame.
struct Stepper : Component {
    void Note(const QString& step) { *steps << Item()->objectName() + ' ' + step; }
    static inline QStringList* steps;
};
// Has no steps of its own, but takes a place among the components, which must not disturb the
// order of the others.
struct Idle : Component {};
struct FixedAndFrame : Stepper {
    void OnFixedStep() override { Note("fixed"); }
    void OnFrame() override { Note("frame"); }
};
struct FrameAndLate : Stepper {
    void OnFrame() override {
        Note("frame");
        // OnFrame runs on every turn, so the check keeps "D" from getting another component each
        // time.
        if (Item()->objectName() == "A" && !TryGetComponent<FrameAndLate>(Find("D")))
            AddComponent<FrameAndLate>(Find("D"));
    }
    void OnLateFrame() override { Note("late"); }
};

Routine CountSeconds(int* count) {
    // Counts after each second waited and never ends by itself; only its owner's end stops it.
    for (;; ++*count)
        co_await WaitForSeconds(1);
}

RoutineOf<int> FailAfterAFrame() {
    co_await NextFrame();
    throw Error("broken routine");
}

// The error thrown in the awaited routine comes out of co_await here, so the assignment is never
// reached and wentOn keeps its value.
Routine AwaitFailure(bool* wentOn) {
    *wentOn = co_await FailAfterAFrame() >= 0;
}

Routine DestroyOwnObject(QQuickItem* item, int* passed) {
    co_await NextFrame();
    Destroy(item);
    // Still runs, since a routine can only be ended where it waits. It does not come back from the
    // co_await after it, so `passed` stays at 1.
    ++*passed;
    co_await NextFrame();
    ++*passed;
}

} // namespace

TEST(Scene, PathsStepOverUnnamedItemsAndAMissingObjectIsNamed) {
    TestApp app;
    app.Show(R"(Item { Item { objectName: "State"
        Row { Item { objectName: "Game"; Item { objectName: "Cue"; Node.active: false; Node.tag: "dot" } } } } })");
    // The Row between them has no name and is stepped over. "Game" has one, so leaving it out of
    // the path, as in the next line, finds nothing.
    EXPECT_EQ(Find("State/Game/Cue"), FindWithTag("dot"));
    EXPECT_EQ(TryFind("State/Cue"), nullptr);
    EXPECT_THAT([] { Find("Game/Stim"); },
                testing::ThrowsMessage<Error>("Scene \"Test\" has no object \"Game/Stim\"."));

    SetActive(Find("State"), false);
    // IsActive tells the object's own flag, IsActiveInScene also counts its parents. So "Game"
    // comes back with "State", while "Cue" stays hidden by its own flag.
    EXPECT_TRUE(IsActive(Find("Game")));
    EXPECT_FALSE(IsActiveInScene(Find("Game")));
    SetActive(Find("State"), true);
    EXPECT_TRUE(app.IsShown("Game"));
    EXPECT_FALSE(app.IsShown("Cue"));
}

TEST(Scene, ComponentsOnAnInactiveObjectWaitForItsActivation) {
    // Declared before the app and so destroyed after it, since a probe may still write here while
    // its scene is taken down.
    QStringList steps;
    Probe::steps = &steps;
    TestApp app;
    app.Show(R"(Item { Item { objectName: "Outer"; Node.active: false; Item { objectName: "Inner" } } })");
    AddComponent<Probe>(Find("Outer"));
    AddComponent<Probe>(Find("Inner"));
    app.Advance(50ms);
    EXPECT_THAT(steps, testing::IsEmpty());

    SetActive(Find("Outer"), true);
    app.Advance(10ms);
    app.Show("Item {}");
    // Until the activation not even OnCreate had run. Then both are created before either starts,
    // the inner object first, and at the end of the scene each is turned off and disposed before
    // the next.
    EXPECT_THAT(steps, ElementsAre("Inner create", "Outer create", "Inner start", "Outer start", "Inner off",
                                   "Inner disposed", "Outer off", "Outer disposed"));
}

TEST(Scene, EachTurnStepsItsComponentsInTheOrderOfTheirCreationWhateverStepsTheOthersLack) {
    QStringList steps;
    Stepper::steps = &steps;
    TestApp app;
    app.Show(R"(Item { Item { objectName: "A" } Item { objectName: "B" } Item { objectName: "C" }
        Item { objectName: "D" } })");
    // The Idle ones stand before, between and after those with steps. "A" got its stepping
    // component before "C", so its frame comes first.
    AddComponent<Idle>(Find("B"));
    AddComponent<FrameAndLate>(Find("A"));
    AddComponent<Idle>(Find("D"));
    AddComponent<FixedAndFrame>(Find("C"));
    AddComponent<Idle>(Find("B"));
    for (int turn = 0; turn < 3; ++turn) {
        steps.clear();
        app.Advance(TestApp::STEP);
        if (turn == 0) // "D" starts at the end of the turn that made it
            EXPECT_THAT(steps, ElementsAre("C fixed", "A frame", "C frame", "A late"));
        else
            EXPECT_THAT(steps, ElementsAre("C fixed", "A frame", "C frame", "D frame", "A late", "D late"));
    }
    // An inactive object gets no steps; the others keep their order.
    SetActive(Find("C"), false);
    steps.clear();
    app.Advance(TestApp::STEP);
    EXPECT_THAT(steps, ElementsAre("A frame", "D frame", "A late", "D late"));
}

TEST(Scene, AComponentBelongsToTheItemItIsWrittenIn) {
    TestApp app;
    // A Flickable puts the items written in it under its contentItem, yet the component must be
    // found on the Flickable itself.
    app.Show(R"(Item { Flickable { objectName: "Page"; QVBehaviour {} } })");
    EXPECT_NE(TryGetComponent<Component>(Find("Page")), nullptr);
}

TEST(Scene, PendingWorkEndsWithItsSceneEvenFromInsideThatWork) {
    TestApp app;
    app.StandIn("Next");
    app.Show(R"(Item { Item { objectName: "A"; QVBehaviour {} } Item { objectName: "B"; QVBehaviour {} } })");
    int seconds = 0, passed = 0, late = 0;
    auto* a = app.Get<Component>("A");
    a->StartRoutine(CountSeconds(&seconds));
    a->Invoke(3, [&] { ++late; });
    Tween::Move(Find("A"), {9, 9}, 3, {.completion = [&] { ++late; }});
    // Loads the next scene at 2.5 s, from inside the tween's own completion. By then two seconds
    // are counted, while the Invoke and the Move, both due at 3 s, must never report.
    Tween::Fade(Find("A"), 0, 2.5, {.completion = [] { Stage::Get().LoadScene("Next"); }});
    app.Get<Component>("B")->StartRoutine(DestroyOwnObject(Find("B"), &passed));
    const Callback<> answer(a, [&] { ++late; });

    app.Advance(10s);
    // The callback is bound to `a`, which went with its scene, so calling it does nothing.
    answer();
    EXPECT_EQ(app.Scene(), "Next");
    EXPECT_EQ(seconds, 2);
    EXPECT_EQ(passed, 1);
    EXPECT_EQ(late, 0);
}

TEST(Loop, AnErrorEndsItsRoutineAndNothingElse) {
    TestApp app;
    app.log.Allow("broken routine");
    int seconds = 0;
    bool wentOn = false;
    auto* owner = app.Get<Component>();
    const RoutineHandle failing = owner->StartRoutine(AwaitFailure(&wentOn));
    owner->StartRoutine(CountSeconds(&seconds));
    app.Advance(10min);
    EXPECT_TRUE(app.log.Contains("broken routine"));
    EXPECT_FALSE(failing.IsRunning() || wentOn);
    // Ten minutes give exactly 600 counts: waits of one second follow each other without drifting,
    // and the failure beside them cost none.
    EXPECT_EQ(seconds, 600);
}

TEST(Tween, MovesWithoutFightingTheLayoutAndStopsWhereItIs) {
    TestApp app;
    app.Show(R"(Item { Item { objectName: "Box"; anchors.left: parent.left; anchors.leftMargin: 5 } })");
    QQuickItem* box = Find("Box");
    // The punch lasts 0.2 s and has swung back before the position is read, so it must leave
    // nothing behind.
    Tween::PunchPosition(box, {.by = {20, 0}}, 0.2);
    Tween::Move(box, {100, 0}, 1, {QEasingCurve::Linear, [] { ADD_FAILURE(); }});
    app.Advance(500ms);
    Tween::Stop(box);
    app.Advance(1s);
    // The margin of 5 plus half of the 100, at 500 ms of a linear second. The move adds to the
    // place that the anchors give, and Stop neither jumps to the target nor reports completion.
    EXPECT_NEAR(box->mapToScene({}).x(), 55, 0.01);
}

TEST(Input, AKeyIsPressedForOneStepThatRunsAtOnceAndRepeatsDoNotCount) {
    struct Counter : Component {
        void OnFrame() override { presses += Input::WasPressed(Qt::Key_Left); }
        int presses = 0;
    };
    TestApp app;
    const auto* counter = AddComponent<Counter>(Find("Session"));
    app.Press(Qt::Key_Left);
    // Press runs a step itself, so the key is seen without an Advance.
    EXPECT_EQ(counter->presses, 1);
    // The last argument marks the event as an automatic repeat of a key held down.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Left, {}, {}, true);
    QCoreApplication::sendEvent(&app.Window(), &repeat);
    app.Advance(50ms);
    EXPECT_EQ(counter->presses, 1);
}

TEST(Input, AnEventIsStampedWhenItWasMadeByTheSmallestGapBetweenItsClockAndOurs) {
    using namespace std::chrono;
    // Rounds to whole nanoseconds, since a value such as 1000.7 has no exact binary form and the
    // stamps are compared for equality.
    const auto at = [](double ms) { return round<nanoseconds>(duration<double, std::milli>(ms)); };
    // The second event lowers the offset to 1100.4 - 5100 = -3999.6 ms, so 5200 gives 1200.4
    // although it was handled 150 ms later, and 5400 gives 1400.4. After the clock went back the
    // offset is 1500 - 1000 = 500 ms, so 1100 gives 1600.
    const struct {
        quint64 eventMs;
        double handledAtMs, madeAtMs;
    } events[] = {
        {5000, 1000.7, 1000.7}, // the first sets the offset: -3999.3 ms
        {5100, 1100.4, 1100.4}, // a smaller gap lowers it
        {5200, 1350.4, 1200.4}, // a stall does not move it
        {0, 1400, 1400},        // an event without a time is made when handled
        {5400, 1400.5, 1400.4},
        {1000, 1500, 1500}, // the event clock went back: a new offset rather than a wait of seconds
        {1100, 1600.2, 1600},
    };
    // One clock for all events, in this order, since each stamp depends on the offset that those
    // before it left.
    EventClock clock;
    for (const auto& [eventMs, handledAtMs, madeAtMs] : events)
        EXPECT_EQ(clock.Stamp(eventMs, at(handledAtMs)), at(madeAtMs)) << eventMs;
}

TEST(Controls, CodeRaisesChangeEventsAsTypingDoesUnlessSilentOrTheSame) {
    TestApp app;
    app.Show(R"(Item { T.TextField { objectName: "Page"; width: 200; height: 40 } })");
    const TextInput page(Find("Page"));
    QStringList changes;
    page.OnValueChanged({page, [&](QString text) { changes << text; }});
    page.SetText("1");
    page.SetText("1");
    page.SetTextSilently("2");
    app.Type("Page", "3ñ");
    // The second "1" changes nothing and the "2" is silent, so neither is told. Typing replaces
    // the text and raises one event for each character.
    EXPECT_THAT(changes, ElementsAre("1", "3", "3ñ"));
}

TEST(Driver, RefusesToTapACoveredButton) {
    TestApp app;
    app.Show(
        R"(Item { T.Button { objectName: "Go"; width: 80; height: 44; checkable: true } FadeCover {} })");
    EXPECT_THROW(app.Tap("Go"), Error);
    // A cover that is fully transparent no longer counts as being in the way.
    Find("Fade")->setOpacity(0);
    app.Tap("Go");
    // The button toggles, so being on also shows that the refused tap never reached it: two taps
    // would have turned it off again.
    EXPECT_TRUE(Toggle(Find("Go")).IsOn());
}

TEST(Localization, TextsFollowTheLanguageWhichIsKeptAcrossRuns) {
    TestApp app;
    app.Write("tables/texts.json", R"({"Hello": {"en": "Hello, {0}", "es": "Hola, {0}"}})");
    {
        Localization texts(app.device.DataFolder() + "/tables");
        app.Show(R"(Item { LocalizedText { objectName: "Line"; key: "Hello"; args: ["<b>Ana"] } })");
        // The argument goes in as it is, markup included.
        EXPECT_EQ(app.TextOf("Line"), "Hello, <b>Ana");
        texts.SelectLocale("es");
        EXPECT_EQ(app.TextOf("Line"), "Hola, <b>Ana");
        // A key that no table has is shown itself.
        Label(Find("Line")).SetKey("Not in a table");
        EXPECT_EQ(app.TextOf("Line"), "Not in a table");
        // Takes the text off the scene before `texts` goes at the end of the block.
        app.Show("Item {}");
    }
    app.Restart();
    EXPECT_EQ(Localization::Get().SelectedLocale(), "es");
}
