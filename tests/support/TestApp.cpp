/*
 * Runs the application on a virtual clock, in steps that move the clock, run the stage, report
 * frames as presented, advance animations and handle events, in that order. Longer waits are built
 * from such steps. Two event filters on the window hold back drawing and stamp input with virtual
 * time; they belong to the test object and not to the application, so a restart can put them on
 * the new window.
 */
#include "tests/support/TestApp.h"

#include "platform/base/Activity.h"
#include "platform/base/Error.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QTest>
#include <private/qquickpixmapcache_p.h>
#include <private/qquickwindow_p.h>

namespace {

// Returning true swallows the event. Qt Quick renders in answer to update requests, so without
// them no frame is drawn.
class NoDrawing : public QObject {
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::UpdateRequest; }
};

/// Gives every input event a time on the virtual clock, as the window system gives its own.
class InputTime : public QObject {
public:
    // Holds a reference to the owner's optional, so a value set there later applies from the next
    // event on.
    explicit InputTime(const std::optional<std::chrono::nanoseconds>& late) : late(late) {}

private:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->isInputEvent())
            static_cast<QInputEvent*>(event)->setTimestamp(late.value_or(Clock::Get().Monotonic()) / 1ms);
        return false;
    }

    const std::optional<std::chrono::nanoseconds>& late;
};

void ProcessEvents() {
    QCoreApplication::processEvents();
    // processEvents can leave deleteLater objects alive when no event loop is running, so their
    // deletion is forced here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void AwaitTransfers() {
    // The deadline runs on real time, since the virtual clock stands still during this wait.
    for (const QDeadlineTimer deadline(60s); Activity::Any(); ProcessEvents()) {
        if (deadline.hasExpired())
            throw Error("A transfer never ended.");
        QThread::usleep(100);
    }
}

// Sentences and paths are shown as they stand on purpose; a lone word is a key that the tables lack.
void ReportMissingKey(const QString& key) {
    // "menu.start" counts as a key; "Save changes" has a space and "a/b" a slash, so neither does.
    static const QRegularExpression identifier(R"(^[A-Za-z][\w.]*$)");
    if (identifier.match(key).hasMatch())
        Log::Write(Log::Level::Fault, Format("No text for the key \"{0}\".", key));
}

} // namespace

void TestApp::Animations::start() {
    // The zero point is set before the driver runs, because elapsed() counts from it.
    startedAt = Clock::Get().Monotonic();
    QAnimationDriver::start();
}

TestApp::TestApp()
    : noDrawing(std::make_unique<NoDrawing>()), inputTime(std::make_unique<InputTime>(lateInputMadeAt)) {
    // Installed before the application exists, so its animations run on virtual time from the
    // first.
    animations.install();
    Restart();
}

TestApp::~TestApp() {
    // Fetched while there is still a window to ask; it is needed after the application is gone.
    QSGRenderContext* drawing = application ? QQuickWindowPrivate::get(&Window())->context : nullptr;
    application.reset();
    ProcessEvents();
    // The software renderer frees textures only at its next frame, which would count as a leak.
    QQuickPixmap::purgeCache();
    if (drawing)
        drawing->endSync();
}

void TestApp::Restart() {
    // The old application is gone, with its deferred deletions, before the new one is built, so
    // the two never overlap. The clock and the device's files carry over.
    application.reset();
    ProcessEvents();
    application.emplace();
    QObject::connect(&application->localization, &Localization::KeyMissing, ReportMissingKey);
    // The filters are in place before the window is shown, so its first update request is already
    // held back.
    Window().installEventFilter(noDrawing.get());
    Window().installEventFilter(inputTime.get());
    Window().resize(size);
    Window().show();
    Window().requestActivate();
    if (!QTest::qWaitForWindowActive(&Window()))
        throw Error("The window did not get the focus.");
}

void TestApp::Open(const QString& scene) {
    application->stage.LoadScene(scene);
    // Runs the stage once for the new scene without moving the clock.
    Step(0ms);
}

void TestApp::Show(const QByteArray& qml) {
    // A new URL for each call keeps Qt's component cache from confusing one test document with
    // another.
    static int count = 0;
    const QByteArray imports =
        "import QtQuick; import QtQuick.Layouts; import QtQuick.Templates as T; "
        "import Tolvane.Platform; import Tolvane.Core; import Tolvane.Ui; "
        "import Tolvane.Tasks; import Tolvane.Participant; import Tolvane.Researcher; ";
    application->stage.AddScene("Test", QUrl(Format("qrc:/Test{0}.qml", ++count)), imports + qml);
    Open("Test");
}

void TestApp::StandIn(const QString& scene) {
    application->stage.AddScene(scene, QUrl(Format("qrc:/StandIn{0}.qml", scene)),
                                "import QtQuick; import Tolvane.Core; Item { FadeCover { opacity: 0 } }");
}

void TestApp::Resize(QSize newSize) {
    size = newSize;
    Window().resize(size);
    ProcessEvents();
    // Layouts settle when items are polished, which normally comes with a frame; no frame is drawn
    // here.
    Polish();
}

void TestApp::Step(Duration time) {
    if (awaitTransfers)
        AwaitTransfers();
    clock.Advance(time);
    application->stage.Step();

    // The virtual screen shows a change in no time, so an onset marker bears the instant of the change.
    Loop& loop = Loop::Get();
    // A presented frame may bring about another, so this repeats until the ticket stays the same.
    // The bound of four keeps a scene that asks for frames without end from hanging the step.
    for (int frames = 0; frames < 4; ++frames) {
        const quint64 ticket = loop.FrameTicket();
        loop.FramePresented(ticket, clock.Monotonic());
        if (ticket == loop.FrameTicket())
            break;
    }
    if (animations.isRunning())
        animations.advance();
    ProcessEvents();
}

void TestApp::Advance(Duration time) {
    // 25 ms becomes steps of 10, 10 and 5. Zero still gives one step, so the stage and pending
    // events are handled.
    for (; time > STEP; time -= STEP)
        Step(STEP);
    Step(time);
}

void TestApp::WaitFor(const std::function<bool()>& condition, Duration limit, const QString& what) {
    // The condition is tested before the first step, so one that already holds costs no time. With
    // a limit of 20 ms it is tested at 0, 10 and 20 before the throw.
    for (Duration waited = 0ms; !condition(); waited += STEP) {
        if (waited >= limit)
            throw Error(Format("Waited in vain for {0}, in scene \"{1}\".", what, Scene()));
        Step(STEP);
    }
}

void TestApp::WaitForScene(const QString& scene, Duration limit) {
    WaitFor([&] { return Scene() == scene; }, limit, Format("scene \"{0}\"", scene));
}

void TestApp::Polish() const {
    QQuickWindowPrivate::get(&Window())->polishItems();
}

bool TestApp::IsShown(const QQuickItem* item) const {
    if (!item || !item->isVisible())
        return false;
    // isVisible() already takes the ancestors into account, but opacity() is the item's own value,
    // so the parents are walked.
    for (; item; item = item->parentItem())
        if (item->opacity() <= 0)
            return false;
    return true;
}

bool TestApp::ShowsText(const QString& text) const {
    return std::ranges::any_of(TreeOf(application->stage.Root()), [&](const QQuickItem* item) {
        // An item without a "text" property yields an empty string here.
        return item->property("text").toString().contains(text) && IsShown(item);
    });
}

QImage TestApp::Picture() {
    Polish();
    // grabWindow renders on demand and not through an update request, so the filter does not stop
    // it.
    return Window().grabWindow();
}
