// Peak memory over a session of all assessments. The clock runs fast; every frame is still drawn.
#include "core/catalogue/TaskRegistry.h"
#include "platform/controls/Controls.h"
#include "platform/scene/Component.h"
#include "tasks/base/QVGameBase.h"
#include "tools/bench/Bench.h"
#include "tools/bench/LiveApp.h"

#include <QKeyEvent>

namespace {

using namespace Bench;

struct FastClock final : Clock {
    std::chrono::nanoseconds Monotonic() const override {
        return (real.now() - start) * FullOrBrief(20, 100);
    }
    QDateTime Wall() const override { return QDateTime::currentDateTime(); }

    std::chrono::steady_clock real;
    std::chrono::steady_clock::time_point start = real.now();
};

/// Space starts, taps and confirms; the right arrow answers, and declines more practice.
void Play(LiveApp& app, const QString& title) {
    app.ChooseTask(title);
    app.Load(QString(title).remove(' '));
    const QPointer game = GetComponentsInTree<QVGameBase>(app.stage.Root()).first();
    if (QQuickItem* watch = TryFind("Mobile/Watch"))
        QMetaObject::invokeMethod(watch, "clicked");
    QQuickItem* resume = Find("Pause/Dialog/Continue");
    // A device without sound output says so, and takes no key until its message is answered.
    QQuickItem* noSound = Find("NoSound/DialogBg/Panel/Ok");
    const auto mash = [&] {
        if (game && IsActiveInScene(noSound))
            QMetaObject::invokeMethod(noSound, "clicked");
        if (game && IsActiveInScene(resume))
            game->DidTapPauseContinue();
        for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Right}) {
            QKeyEvent press(QEvent::KeyPress, key, {});
            QCoreApplication::sendEvent(&app.stage.Window(), &press);
        }
        return !game;
    };
    WaitFor(mash, 600);
}

const bool added = AddGroup("memory", [] {
    {
        Child bare("bare_window");
        WaitFor([&] { return !bare.Times("frame").isEmpty(); });
        Idle(1);
        Print("bare_rss_mb", Megabytes("VmHWM", bare.Id()));
    }
    LiveApp app(std::make_unique<FastClock>());
    app.Start();
    Detail("at the start", Megabytes("VmHWM"));
    for (const QString& title : TaskRegistry::Assessments()) {
        Play(app, title);
        Detail(title, Megabytes("VmHWM"));
    }
    Print("rss_mb", Megabytes("VmHWM"));
});

} // namespace
