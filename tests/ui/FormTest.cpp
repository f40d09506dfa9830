/*
 * Runs a small form with three dialogs through typing, tapping and waiting, and checks what is
 * shown, focused and reported. Much of it is about timing: errors, dialogs and messages come and
 * go by animation, and a later call must win over one still under way. The waits therefore stop
 * just short of a deadline and then just past it, so changing a duration in the interface means
 * changing them too.
 */
#include "core/base/ExtensionMethods.h"
#include "platform/loop/Tween.h"
#include "tests/support/TestApp.h"
#include "ui/dialogs/PasswordDialog.h"
#include "ui/dialogs/SessionCompleteDialog.h"
#include "ui/forms/FormCheck.h"

namespace {

// Each test gets its own form. The Send button records the outcome of every check in `results`, so
// its size tells how many checks have run and its values how they ended.
struct Form : testing::Test {
    Form() {
        app.Show(R"(FormFrame { QVForm {}
            FieldGroup {
                InputField { objectName: "Id"; hintKey: "Home"; TextInputTabSupport {} }
                InputField { objectName: "Code"; hintKey: "Home"; password: true; alwaysShowHint: true }
            }
            ActionButton { objectName: "Send"; key: "Submit" }
            dialogs: [
                DialogView { objectName: "Ask"; PasswordDialog {} InputField { objectName: "Password" } },
                DialogView { objectName: "Chart"; Dialog {} ProgressChartDialog {} },
                DialogView { objectName: "Upload"
                    SessionCompleteDialog { id: upload; progressBar: ring.rings; progressLabel: label; okButton: ok.actionButton }
                    DoubleRing { id: ring; objectName: "Ring"; Node.active: false }
                    BodyText { id: label }
                    buttons: ActionButton { id: ok; objectName: "Ok"; onClicked: upload.DidTapOk() } }] })");
        ExtensionMethods::Hide(Find("Fade"));
        id = app.Get<QVInputField>("Id");
        code = app.Get<QVInputField>("Code");
        // The check is handed to HideErrors as its continuation, so that old errors have left
        // before new ones can appear.
        app.Get<QVActionButton>("Send")->OnClick(
            {id, [this] { QVInputField::HideErrors({id, [this] { Check(); }}, {id, code}); }});
    }

    void Check() {
        FormCheck check;
        // Code is checked before Id, against their order on the page. When both fail, the
        // selection ends on Id, the upper field.
        check.NotBlank(code, "Password");
        check.NotBlank(id, "Locked");
        results << check.Finish();
    }

    QQuickItem* Focus() const { return app.Window().activeFocusItem(); }

    TestApp app;
    QVInputField *id = nullptr, *code = nullptr;
    QList<bool> results;
};

} // namespace

TEST_F(Form, ErrorsReplaceHintsAndClearBeforeTheNextCheck) {
    // Two blanks count as blank, so this field fails as the empty one does.
    app.Type("Id", "  ");
    app.Tap("Code");
    app.Tap("Send");
    app.Advance(290ms);
    EXPECT_TRUE(results.isEmpty());
    app.Advance(400ms);
    EXPECT_EQ(results, QList{false});
    EXPECT_EQ(app.TextOf("Id/Error"), "Locked");
    EXPECT_TRUE(app.IsShown("Id/Error") && app.IsShown("Code/Error"));
    EXPECT_FALSE(app.IsShown("Id/Hint"));
    // Code sets alwaysShowHint, so its hint stays beside the error, while the hint of Id gives
    // way.
    EXPECT_TRUE(app.IsShown("Code/Hint"));
    EXPECT_TRUE(id->Input().IsSelected());

    // From here on, the keyboard alone.
    app.Press(Qt::Key_Space);
    app.Press(Qt::Key_A);
    app.Press(Qt::Key_Tab);
    app.Press(Qt::Key_B);
    app.Press(Qt::Key_Return);
    // Errors are on show this time and have to leave first, so the second check has still not run
    // after 590 ms.
    app.Advance(590ms);
    EXPECT_EQ(results.size(), 1);
    app.Advance(410ms);
    EXPECT_EQ(results, QList({false, true}));
    EXPECT_EQ(id->Text(), "a");
    EXPECT_EQ(code->Input().Get("displayText").toString(), "•");
    EXPECT_FALSE(id->isShowingError() || code->isShowingError());
    EXPECT_TRUE(app.IsShown("Id/Hint"));
    // The overline marks the field with the focus, which Tab has moved from Id to Code.
    EXPECT_EQ(Tween::ScaleOf(Find("Id/Overline")).x(), 0);
    EXPECT_EQ(Tween::ScaleOf(Find("Code/Overline")).x(), 1);
}

TEST_F(Form, AnErrorShownWhileTheLastOneFadesOutStays) {
    id->ShowError("Yes");
    app.Advance(300ms);
    id->HideError();
    app.Advance(100ms);
    // The fade-out begun 100 ms earlier is still running. Its end must not hide the new message,
    // which the wait of 1 s would reveal.
    id->ShowError("No");
    app.Advance(1s);
    EXPECT_TRUE(app.IsShown("Id/Error"));
    EXPECT_FALSE(app.IsShown("Id/Hint"));
}

TEST_F(Form, TheExitDialogBlocksPointerAndKeysUntilItIsAnswered) {
    EXPECT_FALSE(IsActive(Find("ExitConfirmation")) || IsActive(Find("SlideMenu")) ||
                 IsActive(Find("Chart")));
    app.Tap("CloseButton");
    // The dialog starts 100 below its resting place and slides up to it.
    EXPECT_EQ(Tween::Offset(Find("ExitConfirmation/DialogBg")), QPointF(0, 100));
    app.Advance(300ms);
    EXPECT_FALSE(app.CanReach(Find("Send")) || app.CanReach(Find("Chrome/Menu")));
    // The letter must not reach the Id field that lies behind the dialog.
    app.Press(Qt::Key_X);
    EXPECT_EQ(id->Text(), "");
    QStringList visited;
    // Three steps forward and one back show that the focus goes round the two buttons and does not
    // leave the dialog: the third Tab wraps to Cancel, and Shift+Tab wraps back to Ok.
    for (const auto modifier : {Qt::NoModifier, Qt::NoModifier, Qt::NoModifier, Qt::ShiftModifier}) {
        app.Press(Qt::Key_Tab, modifier);
        visited << Focus()->objectName();
    }
    EXPECT_EQ(visited, QStringList({"Cancel", "Ok", "Cancel", "Ok"}));

    app.Tap("ExitConfirmation/DialogBg/Panel/Cancel");
    app.Advance(300ms);
    EXPECT_FALSE(IsActive(Find("ExitConfirmation")) || app.device.hasQuit);
    // Cancelling gives the selection back to the field that had it before.
    EXPECT_TRUE(id->Input().IsSelected());

    app.Tap("CloseButton");
    app.Tap("ExitConfirmation/DialogBg/Panel/Ok");
    EXPECT_TRUE(app.device.hasQuit);
}

TEST_F(Form, ADialogShowsRawTitlesAndDropsItsErrorWhenShownAgain) {
    auto* dialog = app.Get<PasswordDialog>("Ask");
    dialog->SetRawTitleText("Cancel");
    dialog->Show();
    dialog->ShowError("Locked");
    app.Type("Ask/DialogBg/Panel/Password", "word");
    EXPECT_EQ(dialog->PasswordString(), "word");
    // "Cancel" is also a text key, so a title wrongly treated as one would change with the
    // language here. The error was given as a key and does change.
    Localization::Get().SelectLocale("es");
    EXPECT_EQ(dialog->Title(), "Cancel");
    EXPECT_TRUE(app.ShowsText("Bloqueado"));

    dialog->Show();
    app.Advance(400ms);
    EXPECT_FALSE(IsActive(Find("Ask/DialogBg/Panel/Error")));
    EXPECT_EQ(Tween::Offset(Find("Ask/DialogBg")), QPointF());
}

TEST_F(Form, ADialogAndItsErrorShownAgainWhileTheyLeaveStay) {
    auto* dialog = app.Get<Dialog>("Ask");
    dialog->Show();
    dialog->ShowError("Yes");
    app.Advance(300ms);
    dialog->Hide();
    app.Advance(100ms);
    // Shown again 100 ms into its exit, the dialog must end at its resting place, with neither it
    // nor its error carried off by the earlier Hide.
    dialog->Show();
    dialog->ShowError("No");
    app.Advance(1s);
    EXPECT_TRUE(app.IsShown("Ask/DialogBg/Panel/Error"));
    EXPECT_EQ(Tween::Offset(Find("Ask/DialogBg")), QPointF());
}

TEST_F(Form, TheUploadDialogGrowsItsRingAndReportsOk) {
    auto* dialog = app.Get<SessionCompleteDialog>("Upload");
    int taps = 0;
    QObject::connect(dialog, &SessionCompleteDialog::OnTapOk, [&] { ++taps; });
    dialog->Show();
    dialog->ShowProgressBar();
    dialog->SetOkButtonEnabledTo(false);
    EXPECT_EQ(Tween::ScaleOf(Find("Ring")), QPointF());
    app.Advance(300ms);
    EXPECT_TRUE(app.IsShown("Ring"));
    // Return must do nothing while Ok is disabled. A tap counted here would make two at the end.
    app.Press(Qt::Key_Return);
    dialog->SetOkButtonEnabledTo(true);
    app.Tap("Upload/DialogBg/Panel/Ok");
    EXPECT_EQ(taps, 1);
}

TEST_F(Form, ATimedMessageReplacesThePendingFadeOutAndKeepsTheStatus) {
    auto* panel = app.Get<ErrorPanel>("ResponseError");
    panel->SetStatusMessageKeyAndFadeOutIn(ErrorPanel::Status::WARNING, 5, "Yes");
    panel->FadeIn();
    app.Advance(3s);
    // The first message was due to fade at 5 s. This call, at 3 s, moves that to 8 s: at 7.99 s
    // the panel is still opaque, and at 8.3 s it is gone.
    panel->SetMessageKeyAndFadeOutIn(5, "No");
    app.Advance(4990ms);
    EXPECT_EQ(panel->Item()->opacity(), 1);
    // The second call names no status, so the colour of the warning has to remain.
    EXPECT_EQ(Label(panel->Item()).Color(), panel->ColorForStatus(ErrorPanel::Status::WARNING));
    app.Advance(310ms);
    EXPECT_FALSE(app.IsShown("ResponseError"));
}

TEST_F(Form, ThePageMakesRoomForASoftKeyboardAndGoesBackHalfASecondLater) {
    const QQuickItem* page = id->Item();
    // Climbs from the field to the scrolling area around it, whose height is what the keyboard
    // changes.
    while (!page->inherits("QQuickFlickable"))
        page = page->parentItem();
    const double height = page->height();
    app.device.kind = Device::Kind::Phone;
    app.device.keyboardHeightRatio = 0.5;
    app.Advance(100ms);
    EXPECT_EQ(page->height(), height / 2);

    // Typing that goes on in another field keeps the room.
    id->HideFocus();
    // 200 ms is within the half second for which the page waits, so moving on to another field
    // does not make it jump.
    app.Advance(200ms);
    app.Tap("Code");
    app.Advance(1s);
    EXPECT_EQ(page->height(), height / 2);

    code->HideFocus();
    // With no field taking over, the room is still kept at 500 ms and given back by 520 ms.
    app.Advance(500ms);
    EXPECT_EQ(page->height(), height / 2);
    app.Advance(20ms);
    EXPECT_EQ(page->height(), height);
}
