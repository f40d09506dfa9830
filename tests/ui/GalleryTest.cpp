// Every piece in its states. In an ordinary run these catch QML warnings and layouts that spill;
// under scripts/screenshots they also give the pictures.

#include "core/base/ExtensionMethods.h"
#include "core/catalogue/TaskRegistry.h"
#include "tests/support/TestApp.h"
#include "ui/dialogs/Dialog.h"
#include "ui/forms/ErrorPanel.h"
#include "ui/inputs/QVInputField.h"
#include "ui/progress/ParticipantSyncProgress.h"
#include "ui/progress/QVActionButton.h"
#include "ui/tabs/TabGroup.h"
#include "ui/tiles/StudyIcon.h"
#include "ui/toasts/Toast.h"
#include "ui/toasts/ToolTip.h"

namespace {

// Each test builds a page with Open, brings its pieces into a state and calls Review, often
// several times over on the same page.
struct Gallery : testing::Test {
    void Open(const QByteArray& qml) {
        app.Show(qml);
        ExtensionMethods::Hide(Find("Fade"));
    }

    /// Takes the picture, and checks on the smallest phone that all fits and can be tapped.
    void Review(const QString& name) {
        // Gives running animations half a second, so that the picture and the measurements show
        // the pieces at rest.
        app.Advance(500ms);
        app.Screenshot("toolkit-" + name);
        for (const auto& locale : Localization::AvailableLocales()) {
            // Previewing each language in turn finds texts that fit in one and spill in another.
            Localization::Get().PreviewLocale(locale.code);
            app.Resize({360, 640});
            // Walks everything in the window, chrome and dialogs included. Hidden items are passed
            // over, so a piece has to be on show when Review is called to be checked at all.
            for (const QQuickItem* item : TreeOf(app.Window().contentItem()))
                if (app.IsShown(item))
                    ExpectToFit(item);
        }
        // Puts back the language and size in which the test goes on, so that the next picture of
        // the same page is comparable.
        Localization::Get().PreviewLocale("en");
        app.Resize(TestApp::PHONE);
    }

    // Holds for a window 360 wide, to which Review resizes before calling it.
    static void ExpectToFit(const QQuickItem* item) {
        // Measured in scene coordinates, because an item's own position is relative to its parent.
        // Only the left and right edges are tested.
        const QRectF place = item->mapRectToScene(item->boundingRect());
        // The types are asked for by name, and contentWidth is read as a property below, because
        // Qt keeps the header of QQuickText private.
        const bool isButton = item->inherits("QQuickAbstractButton"), isText = item->inherits("QQuickText");
        if (isButton || isText)
            EXPECT_TRUE(place.left() >= 0 && place.right() <= 360) << PathOf(item) << " spills";
        if (isButton)
            EXPECT_GE(std::min(item->width(), item->height()), 44) << PathOf(item) << " is too small";
        // Compares the width the text really takes with the width it was given, allowing 1 for
        // rounding: in an item 100 wide, 101 passes and 102 fails.
        if (isText)
            EXPECT_LE(item->property("contentWidth").toDouble(), item->width() + 1) << PathOf(item);
    }

    TestApp app;
};

} // namespace

TEST_F(Gallery, FormWithItsChrome) {
    Open(R"(FormFrame { titleKey: "SlideMenuParticipantLogin"; textKey: "ExitConfirmationText"
        QVForm {}
        FieldGroup {
            InputField { objectName: "Name"; labelKey: "Language"; hintKey: "DataPathTitle"; text: "lab1@my.study" }
            InputField { objectName: "Password"; labelKey: "Password"; password: true; text: "secret" }
            ToggleSwitch { key: "SlideMenuSettings"; checked: true }
        }
        ActionButton { objectName: "Send"; key: "SlideMenuLogin"; Layout.fillWidth: true }
        footer: QuietButton { key: "SlideMenuSignup" }
        dialogs: DialogView { objectName: "Entry"; titleKey: "Password"; textKey: "ExitConfirmationText"
            Dialog {}
            InputField { labelKey: "Password" }
            buttons: [SecondaryButton { key: "Cancel" }, ActionButton { key: "Confirm" }] } })");
    app.Get<QVInputField>("Name")->ShowFocus();
    Review("form");

    app.Get<QVInputField>("InputFields/Password")->ShowError("DataFolderWillOpenMomentarily");
    app.Get<ErrorPanel>("ResponseError")->ShowMessage("DataFolderPathCopiedToClipboard");
    // The three states are set together so that one picture has a field error, a form error and a
    // busy button, and the fit is checked with all of them taking up room.
    app.Get<QVActionButton>("Send")->SetState(ProgressState::WAITING);
    Review("form-errors");

    app.Tap("Chrome/Menu");
    Review("menu");
    app.Tap("DataPath");
    app.Advance(300ms);
    Review("toast");
    // Lets time pass after the toast before the next piece is opened and pictured.
    app.Advance(2s);

    app.Tap("Chrome/CloseButton");
    Review("exit-dialog");
    app.Press(Qt::Key_Escape);
    app.Get<Dialog>("Entry")->Show();
    app.Get<Dialog>("Entry")->ShowError("DataFolderWillOpenMomentarily");
    Review("entry-dialog");
}

TEST_F(Gallery, Controls) {
    // The row named "States" has one StateButton for each progress state. The number in its
    // Repeater has to match the loop that sets them.
    Open(R"(PageFrame { QVForm {}
        header: TabStrip { objectName: "Strip"; tabs: [TabItem { caption: "Home"; iconName: "home"; page: first },
            TabItem { caption: "SlideMenuSettings"; iconName: "settings"; page: second },
            TabItem { caption: "Language"; iconName: "globe"; page: second }] }
        SectionCard { id: first; titleKey: "SlideMenuSettings"
            Flow { Layout.fillWidth: true; spacing: 8
                AppButton { key: "Add"; iconName: "plus" } SecondaryButton { key: "Cancel" } DangerButton { key: "Delete" }
                AppButton { key: "Save"; enabled: false } QuietButton { key: "Back" }
                IconToggle { iconOn: "sound-on"; iconOff: "sound-off" } }
            Row { objectName: "States"
                Repeater { model: 5; StateButton { iconName: "family" } }
                SyncButton { objectName: "Sync"; iconName: "cloud-upload" } }
            RowLayout { LanguageDropdown { objectName: "Language" } NumberStepper { value: 3; maxValue: 9 } }
            Flow { Layout.fillWidth: true; spacing: 16
                TickBox { key: "Yes"; checked: true } TickBox { key: "No"; round: true } ToggleSwitch { key: "Show" } }
            ValueSlider { value: 0.4 }
            TextAreaBox { placeholderKey: "ExitConfirmationText"; implicitHeight: 76 }
            RowLayout { spacing: 16
                ProgressRing { labelled: true; bar.progress: 72; implicitWidth: 72 }
                ProgressBarView { labelled: true; bar.progress: 40 } } }
        Item { id: second }
        dialogs: ToolTipView {} })");
    app.Advance(10ms);
    // The SyncButton in the same row carries a spinner too. It stands after the five StateButtons,
    // so indexes 0 to 4 are theirs.
    const auto spinners = GetComponentsInTree<MicroOpProgressSpinner>(Find("States"));
    for (int state = 0; state < 5; ++state)
        spinners[state]->SetState(ProgressState(state));
    auto* sync = app.Get<ParticipantSyncProgress>("Sync");
    // With progress switched on, the waiting state shows the rings and not the plain spinner.
    // Their values differ so that the outer and inner ring can be told apart.
    sync->SetShowProgress(true);
    sync->SetState(ProgressState::WAITING);
    sync->ProgressBar()->Outer()->SetProgress(60);
    sync->ProgressBar()->Inner()->SetProgress(30);
    app.Get<TabGroup>("Strip")->HighlightTab(2, false);
    Review("controls");

    auto* tip = app.Get<ToolTip>("ToolTip");
    tip->SetText("Marker_labtablet");
    tip->anchor = spinners[0]->Item();
    tip->Toggle();
    app.Tap(Dropdown(Find("Content/Language")));
    app.Advance(500ms);
    // Only the picture is taken here. Review would also change language and size while the tooltip
    // and the list are open.
    app.Screenshot("toolkit-tooltip-and-dropdown");
}

TEST_F(Gallery, Tiles) {
    Open(R"(PageFrame { QVForm {}
        TileGrid { objectName: "Grid"; property Component tile: TaskTile {}
            StudyTile { objectName: "Study" } } })");
    app.Get<StudyIcon>("Study")->SetStudyId("my.study");
    ExtensionMethods::Show(Find("Study"));
    QQuickItem* grid = Find("Grid");
    int count = 0;
    for (const QString& title : TaskRegistry::Assessments() + TaskRegistry::Trainings()) {
        // The grid carries its tile as a component, from which one tile is made for each
        // registered task.
        auto* tile = GetComponent<GameIcon>(
            Instantiate(grid->property("tile").value<QQmlComponent*>(), grid, {{"task", title}}));
        tile->SetComplete(count == 0);
        // The first few tiles share out the states: the first is complete, the fourth and fifth
        // are locked, and the first three get blocks 2, 1 and 0. The others get -1.
        tile->SetLocked(count == 3 || count == 4);
        tile->SetBlock(count < 3 ? 2 - count : -1);
        // The entry animation is a routine that the tile itself has to start. Review's first wait
        // gives it time to play.
        tile->StartRoutine(tile->AnimateEntry(0));
        ++count;
    }
    Review("tiles");
}
