/*
 * Each call of Give draws a number that picks a pointer or keyboard action, sends it to the app's
 * window through QTest and then lets a random stretch of the test clock pass. Now and then it also
 * changes what surrounds the app: the network, the backend, the window's size, a pause, or whether
 * calls take time. All choices come from the shared generator `luck`, so adding, dropping or
 * reordering a draw changes what a given seed does from there on.
 */
#include "tests/journeys/monkey/RandomInput.h"

#include <QTest>

namespace {

// Those that the app listens to, the busiest more than once.
const QList<Qt::Key> KEYS = {Qt::Key_Space, Qt::Key_Space,  Qt::Key_Space,  Qt::Key_Return,   Qt::Key_Return,
                             Qt::Key_Tab,   Qt::Key_Tab,    Qt::Key_Tab,    Qt::Key_Backtab,  Qt::Key_Escape,
                             Qt::Key_Left,  Qt::Key_Right,  Qt::Key_Up,     Qt::Key_Down,     Qt::Key_Y,
                             Qt::Key_N,     Qt::Key_A,      Qt::Key_L,      Qt::Key_Back,     Qt::Key_End,
                             Qt::Key_5,     Qt::Key_Period, Qt::Key_Delete, Qt::Key_Backspace};

// The long word is added after the split. The leading bar yields an empty text as the first
// choice, since split keeps empty parts.
const QStringList JUNK =
    QString("| |0|1|2|3|-1|1, 2|1.5|1e9|2147483648|NaN|07:30|99:99|12/10/1985|lab|a@b.c|@|"
            "../..|<b>{0}%1</b>|\"',;\\|ñandú 日本語|Passw0rd!")
        .split('|')
    << QString(130, 'w');

// Text and Flickable items can take the left button too, so they are ruled out by class name,
// which needs none of Qt's private headers.
bool IsControl(const QQuickItem* item) {
    return item->isVisible() && item->isEnabled() && item->acceptedMouseButtons().testFlag(Qt::LeftButton) &&
           !item->inherits("QQuickText") && !item->inherits("QQuickFlickable");
}

bool IsField(const QQuickItem* item) {
    return item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
}

} // namespace

// The scene and time are those of the call, so note an input before sending it: the input may
// change the scene.
void RandomInput::Note(const QString& what) {
    history << Format("{0} ms, {1}: {2}", qint64(app.clock.Monotonic() / 1ms), app.Scene(), what);
}

void RandomInput::Give() {
    // The bounds add up: 50 in 100 aim at a control, 5 tap anywhere, 5 drag, 12 tab to a control
    // and 28 press a key. A draw of 57 is a drag.
    const int kind = Below(100);
    if (kind < 50)
        TapAControl();
    else if (kind < 55)
        TapAt(AnyPoint());
    else if (kind < 60)
        Drag();
    else if (kind < 72)
        WorkAControlByKeyboard();
    else
        PressAKey();
    Wait();
    if (OneIn(25))
        ChangeCircumstances();
}

QPoint RandomInput::AnyPoint() {
    // Gives 1 to width - 1, the range to which TapAt clamps: 1 to 399 in a window 400 wide.
    return {1 + Below(app.Window().width() - 1), 1 + Below(app.Window().height() - 1)};
}

QQuickItem* RandomInput::AnyControl() {
    QList<QQuickItem*> controls = TreeOf(Stage::Get().Root());
    controls.removeIf(std::not_fn(IsControl));
    std::ranges::shuffle(controls, luck);
    // Leaving is easy: with the same chance as any other control, little else of a screen would be tried.
    static const QStringList exits = {"Menu", "CloseButton", "Home", "Main Menu", "PauseButton", "Logout"};
    // Drawn once for the whole search, not for each control. In four calls of five the exits are
    // passed over; in one of eight the first candidate is taken even if it is covered or out of
    // view.
    const bool mayLeave = OneIn(5), mayMiss = OneIn(8);
    // Guarded pointers, so that an item destroyed during the search reads as null and is skipped.
    for (const auto& control : QList<QPointer<QQuickItem>>(controls.begin(), controls.end())) {
        if (control && (mayLeave || !exits.contains(control->objectName())) &&
            (mayMiss || app.CanReach(control)))
            return control;
    }
    return nullptr;
}

void RandomInput::TapAControl() {
    const QPointer<QQuickItem> control = AnyControl();
    if (!control)
        return PressAKey();
    // From a tenth to nine tenths of each side, so the edges are left out: 20 to 180 on a control
    // 200 wide.
    const QPointF within(control->width() * (1 + Below(9)) / 10, control->height() * (1 + Below(9)) / 10);
    Note("aim at " + PathOf(control));
    TapAt(control->mapToScene(within).toPoint());
    // The tap may have destroyed the control or left the focus elsewhere; then nothing is typed.
    if (control && IsField(control) && control->hasActiveFocus())
        TypeInto(control);
}

void RandomInput::TapAt(QPoint point) {
    QWindow* window = &app.Window();
    point = {std::clamp(point.x(), 1, window->width() - 1), std::clamp(point.y(), 1, window->height() - 1)};
    // 0, 1 and 2 are the named manners; 3 to 11 fall back to a plain tap.
    const int manner = Below(12);
    Note(Format("{0} at {1}, {2}", QStringList{"double click", "two taps", "hold"}.value(manner, "tap"),
                point.x(), point.y()));
    if (manner == 0)
        return QTest::mouseDClick(window, Qt::LeftButton, {}, point);
    if (manner == 1) {
        // The first of two taps; the press and release below make the second.
        QTest::mouseClick(window, Qt::LeftButton, {}, point);
        app.Advance(Below(120) * 1ms);
    }
    QTest::mousePress(window, Qt::LeftButton, {}, point);
    if (manner == 2)
        app.Advance(Below(1200) * 1ms);
    QTest::mouseRelease(window, Qt::LeftButton, {}, point);
}

void RandomInput::TypeInto(const QQuickItem* field) {
    QStringList sensible;
    // Any part of the path may be a key of `sensibleTexts`, so a text can be given for the field
    // itself or for an item around it.
    for (const QString& name : PathOf(field).split('/'))
        sensible << sensibleTexts.values(name);
    const QString text = AnyOf(sensible.isEmpty() || OneIn(4) ? JUNK : sensible);
    Note(Format("type \"{0}\"", text));
    // Selects the old text so that typing replaces it; one time in six the new text is added to
    // it.
    if (!OneIn(6))
        app.Press(Qt::Key_A, Qt::ControlModifier);
    // Qt's key codes for Latin letters are those of the capitals; the text sent along keeps the
    // case.
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, &app.Window(), Qt::Key(character.toUpper().unicode()), character,
                            {});
    if (OneIn(4))
        app.Press(Qt::Key_Return);
}

void RandomInput::WorkAControlByKeyboard() {
    for (int tabs = Below(4); tabs > 0; --tabs)
        app.Press(Qt::Key_Tab);
    Press(OneIn(2) ? Qt::Key_Space : Qt::Key_Return);
}

void RandomInput::PressAKey() {
    Press(AnyOf(KEYS));
}

void RandomInput::Press(Qt::Key key) {
    const QQuickItem* focus = app.Window().activeFocusItem();
    Note(Format("key {0} on {1}", QKeySequence(key).toString(), focus ? PathOf(focus) : "nothing"));
    QTest::keyPress(&app.Window(), key);
    // A key held for a while may come up on another screen than the one it went down on.
    if (OneIn(8))
        app.Advance(Below(500) * 1ms);
    QTest::keyRelease(&app.Window(), key);
}

void RandomInput::Drag() {
    Note("drag");
    QPoint point = AnyPoint();
    QTest::mousePress(&app.Window(), Qt::LeftButton, {}, point);
    // Four strides of a fifth each: a drag from x = 100 towards 600 is released at 500.
    const QPoint stride = (AnyPoint() - point) / 5;
    for (int i = 0; i < 4; ++i) {
        QTest::mouseMove(&app.Window(), point += stride);
        app.Advance(20ms);
    }
    QTest::mouseRelease(&app.Window(), Qt::LeftButton, {}, point);
}

// Mostly shorter than a fade or two, so that input lands in the middle of them.
void RandomInput::Wait() {
    const int longest =
        AnyOf<int>({0, 0, 30, 30, 150, 150, 350, 350, 700, 700, 1500, OneIn(4) ? 8000 : 1500});
    // Below(0) would divide by zero.
    if (longest > 0)
        app.Advance(Below(longest) * 1ms);
}

void RandomInput::ChangeCircumstances() {
    // Healing has three chances in ten and failing one, so the backend does not stay broken for
    // most of an episode.
    const int change = Below(10);
    if (change == 0) {
        Note("the network goes or comes");
        app.device.online = !app.device.online;
    } else if (change == 1) {
        Note("the backend starts to refuse");
        backend.Fail(AnyOf<QString>({"POST", "GET", "PUT", "/"}));
    } else if (change == 2) {
        Note("the window changes its size");
        app.Resize(app.Window().size() == TestApp::PHONE ? TestApp::DESKTOP : TestApp::PHONE);
    } else if (change == 3) {
        Note("the app is put aside for an hour");
        Stage::Get().SetAppPaused(true);
        app.clock.Advance(1h);
        Stage::Get().SetAppPaused(false);
    } else if (change < 7) {
        app.awaitTransfers = !app.awaitTransfers;
        Note(app.awaitTransfers ? "calls take no time" : "calls take time");
    } else {
        Note("the backend is well");
        backend.Heal();
    }
}
