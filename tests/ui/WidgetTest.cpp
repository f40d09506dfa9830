/*
 * Tests the general widgets: tabs, toasts, tool tips, spinners, dropdowns, collapsing blocks,
 * toggles and status lines. Each test shows a small QML scene, acts on it by taps or direct calls,
 * and moves the time forward between checks. Many of them act again while an earlier animation or
 * delay is still running, to see that the last request decides the outcome and that older timers
 * do no harm.
 */
#include "tests/support/TestApp.h"
#include "ui/forms/StatusPanel.h"
#include "ui/inputs/Spinner.h"
#include "ui/motion/ExpandInAnimationGroup.h"
#include "ui/motion/ToggleButton.h"
#include "ui/tabs/TabGroup.h"
#include "ui/toasts/Toast.h"
#include "ui/toasts/ToolTip.h"

TEST(TabGroup, QuickChangesEndOnTheLastTabWithOnlyItsPageInUse) {
    TestApp app;
    app.Show(
        R"(Item { Item { id: a; objectName: "A" } Item { id: b; objectName: "B" } Item { id: c; objectName: "C" }
        TabStrip { width: 300; tabs: [TabItem { caption: "Yes"; page: a }, TabItem { caption: "No"; page: b },
                                      TabItem { caption: "Ok"; page: c }] } })");
    auto* group = app.First<TabGroup>();
    QStringList changes;
    QObject::connect(group, &TabGroup::OnTabGroupChange, [&](const QString& key) { changes << key; });
    // Compares opacity with exactly 1 or 0, so it holds only once fading has ended. A hidden page
    // must also be disabled, or it could still take input.
    const auto expectOnly = [&](const QString& page) {
        for (const QString name : {"A", "B", "C"}) {
            EXPECT_EQ(Find(name)->opacity(), name == page) << name;
            EXPECT_EQ(Find(name)->isEnabled(), name == page) << name;
        }
    };
    // There is no tab before the first. The call neither wraps round nor reports a change, which
    // the list of changes confirms at the end.
    group->MovePrevious();
    expectOnly("A");

    app.Tap("Tabs/No");
    app.Advance(100ms);
    // Comes 100 ms into the first change, so page B is still on its way in and has to be put away
    // again.
    app.Tap("Tabs/Ok");
    app.Advance(600ms);
    expectOnly("C");
    // Three tabs share a width of 300, so the background behind the third starts at 200 and is 100
    // wide.
    EXPECT_EQ(QRectF(Find("Bg")->position(), Find("Bg")->size()), QRectF(200, 0, 100, 56));

    // Does nothing on the last tab, so only the step back to "No" is reported.
    group->MoveNext();
    group->MovePrevious();
    app.Advance(400ms); // the new page is fading in
    app.Tap("Tabs/Yes");
    app.Advance(600ms);
    expectOnly("A");
    EXPECT_EQ(changes, QStringList({"No", "Ok", "No", "Yes"}));

    const Label tab(Find("Tabs/No"));
    const QColor normal = tab.Color();
    // Tab 1 is "No", whose place starts at 100. The highlight changes its colour and also moves
    // it, by more than 10 after 50 ms.
    group->HighlightTab(1, true);
    app.Advance(50ms);
    EXPECT_NE(tab.Color(), normal);
    EXPECT_GT(tab->mapToScene({}).x(), 110);
    // The colour returns at once, with no time passing in between.
    group->UnhighlightAllTabs();
    EXPECT_EQ(tab.Color(), normal);
}

TEST(Toast, LeavesAtItsOwnTimeEvenWithALaterMessage) {
    TestApp app;
    app.Show("Item { ToastView {} }");
    auto* toast = app.First<Toast>();
    toast->SetMessageKey("Yes");
    toast->Show(2);
    app.Advance(1s);
    // Comes one second into the first showing and does not extend it: the toast goes soon after 2
    // seconds, not 3.
    toast->Show(2);
    app.Advance(1s);
    EXPECT_EQ(toast->Item()->opacity(), 1);
    app.Advance(300ms);
    EXPECT_FALSE(IsActive(toast->Item()));
}

TEST(ToolTip, FollowsItsAnchorAndHidesFiveSecondsAfterTheLastShowing) {
    TestApp app;
    app.Show(
        R"(Item { IconButton { id: first; objectName: "First"; y: 200 } IconButton { objectName: "Second"; x: 200; y: 400 }
        ToolTipView { toolTip { anchor: first; hideAfterDelay: 1 } } })");
    auto* tip = app.First<ToolTip>();
    tip->SetText("A device");
    app.Tap("First");
    // Were this counted apart from the tap, it would close the tip the tap had just opened.
    tip->Toggle(); // in the same frame: one toggle
    app.Advance(2s);
    EXPECT_TRUE(app.ShowsText("A device"));
    // The anchor is at the left edge, where a centred tip wider than its button would stick out of
    // the window.
    EXPECT_GE(tip->Item()->x(), 0);

    tip->anchor = Find("Second");
    // With a new anchor, toggling a visible tip moves it there instead of hiding it.
    tip->Toggle();
    app.Advance(1s);
    EXPECT_TRUE(tip->IsShowing());
    EXPECT_NEAR(tip->Item()->x() + tip->Item()->width() / 2, 222, 1);

    app.Tap("ToolTip");
    app.Advance(100ms);
    // Brings the tip back and starts its five seconds afresh. The showings began at 0, 2 and 3.1
    // seconds, so a leftover timer would hide it at 5 or 7; it must still be there at 8.0 and be
    // gone by 8.5.
    tip->Toggle(); // while it is still fading out
    app.Advance(4900ms);
    EXPECT_TRUE(app.IsShown("ToolTip"));
    app.Advance(500ms);
    EXPECT_FALSE(IsActive(tip->Item()));
}

TEST(Spinner, AHeldButtonRepeatsEverFasterWithinTheRange) {
    TestApp app;
    app.Show("Item { NumberStepper { minValue: 0; maxValue: 20; value: -5 } }");
    const auto* spinner = app.First<Spinner>();
    app.PressDown(Find("Plus"));
    QList<int> waits;
    // Thirteen waits lead to 14, so the value is already 1 here: the initial -5 was raised to the
    // minimum of 0, and the press itself added one.
    while (spinner->Value() < 14) {
        const auto before = app.clock.Monotonic();
        // The value is captured once, before the wait starts, so the condition holds at the next
        // step.
        app.WaitFor([&, value = spinner->Value()] { return spinner->Value() > value; });
        waits << int((app.clock.Monotonic() - before) / 1ms);
    }
    EXPECT_EQ(waits, QList({1000, 1000, 1000, 990, 980, 960, 920, 880, 810, 730, 630, 500, 500}));
    // At two steps a second this is time for about 20 more, but only 6 are left before the
    // maximum.
    app.Advance(10s);
    app.Release();
    EXPECT_EQ(app.TextOf("Label"), "20");
    app.Tap("Minus");
    // A tap that has been released must not go on repeating.
    app.Advance(2s);
    EXPECT_EQ(spinner->Value(), 19);
}

TEST(Dropdowns, ChoosingALanguageReplacesTheCaptionAndKeepsTheSelection) {
    TestApp app;
    // Chosen before the scene exists, so this also shows that building the language list does not
    // reset the locale.
    Localization::Get().SelectLocale("es");
    app.Show(R"(Column { LanguageDropdown { objectName: "Language" }
        Dropdown { objectName: "List"; model: ["A", "B"]; DropdownLocalizedCaption { caption: "Home" } } })");
    EXPECT_EQ(Localization::Get().SelectedLocale(), "es");
    EXPECT_EQ(Dropdown(Find("Language")).Value(), 1);
    const Dropdown list(Find("List"));
    // The caption takes place 0, which makes "B" number 2. Changing the language rewrites the
    // caption in place and must leave that number alone.
    EXPECT_EQ(list.Options(), QStringList({"Inicio", "A", "B"}));
    app.Choose("List", "B");
    app.Choose("Language", "English");
    EXPECT_EQ(list.Options(), QStringList({"Home", "A", "B"}));
    EXPECT_EQ(list.Value(), 2);
}

TEST(Motion, ASectionCollapsesAndComesBack) {
    TestApp app;
    app.Show(R"(Item { SectionCard { width: 300; BodyText { key: "Home" } } })");
    // The section starts open, so the first tap hides it. The button names what the next tap will
    // do, not the present state.
    for (const bool shown : {false, true}) {
        app.Tap("Header/Show Hide");
        app.Advance(300ms);
        EXPECT_EQ(IsActive(Find("Content")), shown);
        EXPECT_EQ(app.TextOf("Show Hide/Text"), shown ? "Hide" : "Show");
    }
}

TEST(Motion, ABlockGrowsEarlyAndOutlivesAnUnfinishedCollapse) {
    TestApp app;
    app.Show(R"(Item { ExpandInAnimationGroup { animations: [block.animation] }
        ExpandingBlock { id: block; objectName: "Block"; Item { implicitHeight: 80 } }
        Item { objectName: "Note"; HideAfterDelay { delayInSeconds: 2; activateOnStart: true } } })");
    auto* group = app.First<ExpandInAnimationGroup>();
    const QQuickItem* block = Find("Block");
    EXPECT_FALSE(IsActive(block));
    group->ShowAll();
    app.Advance(1500ms);
    // Still 10 short of the full 80 at this moment, so the growth is seen under way.
    EXPECT_EQ(block->height(), 70);
    EXPECT_TRUE(app.IsShown("Note"));

    group->HideAll();
    app.Advance(1s);
    // The collapse has not finished yet. Its end must not switch off the block that is being shown
    // again.
    group->ShowAll();
    app.Advance(3s);
    EXPECT_TRUE(app.IsShown(block));
    EXPECT_EQ(block->height(), 80);
    EXPECT_FALSE(IsActive(Find("Note")));
}

TEST(ToggleButton, SwapsItsPictureAndReportsEverySetting) {
    TestApp app;
    app.Show(R"(Item { IconToggle { objectName: "Sound"; iconOn: "sound-on"; iconOff: "sound-off" } })");
    auto* toggle = app.First<ToggleButton>();
    QList<bool> reports;
    QObject::connect(toggle, &ToggleButton::OnValueChange, [&](ToggleButton*, bool on) { reports << on; });
    EXPECT_EQ(Picture(Find("Sound")).Sprite(), toggle->OffSprite);
    app.Tap("Sound");
    // The tap has already switched it on. Setting the same value again is still reported, hence
    // two reports of true.
    toggle->SetValue(true);
    EXPECT_EQ(Picture(Find("Sound")).Sprite(), toggle->OnSprite);
    EXPECT_EQ(reports, QList({true, true}));
}

TEST(Diagnostics, TheFrameRateAndAStatusLineCanBePutIntoAScene) {
    TestApp app;
    app.Show(
        R"(Item { FpsOverlay { objectName: "Fps" } BodyText { objectName: "Status"; StatusPanel {} } })");
    // The colour applies at once, while the text goes by itself within the next 1.5 seconds.
    app.Get<StatusPanel>("Status")->SetMessageKeyAndFadeOutIn(StatusPanel::Status::ERROR, 1, "Locked");
    EXPECT_EQ(Label(Find("Status")).Color(), Qt::red);
    app.Advance(1500ms);
    EXPECT_FALSE(app.IsShown("Status"));
    EXPECT_THAT(Find("Fps")->property("text").toString(), testing::AnyOf("99 fps", "100 fps"));
}
