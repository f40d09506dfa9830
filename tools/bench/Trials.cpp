// How true the markers are: Middle Fish played from outside the process, beside a bare window.
#include "core/catalogue/TaskConfig.h"
#include "core/session/Session.h"
#include "core/util/LinqExtensions.h"
#include "platform/base/Error.h"
#include "tasks/base/QVGameBase.h"
#include "tasks/markers/MarkerInlet.h"
#include "tools/bench/Injector.h"
#include "tools/bench/LiveApp.h"

#include <mutex>

namespace {

using namespace Bench;

const int TRIALS =
    qEnvironmentVariable("BENCH_TRIALS", "100").toInt(); ///< for the keys, and again for the pointer

QList<double> MillisecondsBetween(const QList<double>& causes, const QList<double>& effects) {
    if (causes.size() != effects.size())
        throw Error(Format("{0} events had {1} effects.", causes.size(), effects.size()));
    QList<double> delays;
    for (int i = 0; i < causes.size(); ++i)
        delays << (effects[i] - causes[i]) * 1000;
    return delays;
}

void MeasureBareWindow() {
    Child window("bare_window");
    WaitFor([&] { return !window.Times("frame").isEmpty(); });
    Idle(1);
    Injector injector;
    for (int i = 0; i < TRIALS; ++i)
        injector.Press("Left");
    WaitFor([&] { return injector.Times().size() == TRIALS; }, TRIALS);
    const QList<double> delays = MillisecondsBetween(injector.Times(), window.Times("input"));
    Print("bare_input_p95_ms", Percentile(delays, 0.95));
    Print("bare_input_sd_ms", LinqExtensions::StdDev(delays));
}

/// Notes the processor time that the main thread spends from one step to the next, while trials run.
struct StepMeter : Component {
    void OnFrame() override {
        timespec used{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
        const double now = used.tv_sec * 1e3 + used.tv_nsec / 1e6;
        const double before = std::exchange(last, now);
        if (game && game->state >= QVGameBase::State::Cue && game->state <= QVGameBase::State::Reward)
            work << now - before;
    }

    QPointer<QVGameBase> game;
    QList<double> work;
    double last = 0;
};

/// Notes, on the render thread, the swap of each frame that is the first to show a row of fish.
class OnsetWatch : QObject {
public:
    explicit OnsetWatch(QQuickWindow* window) {
        const auto synchronise = [this] {
            holdsFish = rows[0] && (rows[0]->isVisible() || rows[1]->isVisible());
        };
        const auto swap = [this] {
            const std::scoped_lock lock(mutex);
            if (!std::exchange(showedFish, holdsFish) && holdsFish)
                swaps << Now();
        };
        connect(window, &QQuickWindow::afterSynchronizing, this, synchronise, Qt::DirectConnection);
        connect(window, &QQuickWindow::frameSwapped, this, swap, Qt::DirectConnection);
    }

    QList<double> Swaps() {
        const std::scoped_lock lock(mutex);
        return swaps;
    }

    QPointer<QQuickItem> rows[2];

private:
    std::mutex mutex;
    QList<double> swaps;
    bool holdsFish = false, showedFish = false;
};

void MeasureMiddleFish() {
    LiveApp app;
    OnsetWatch watch(&app.stage.Window());
    app.Start();
    auto* meter = AddComponent<StepMeter>(Find("Session"));
    Injector injector;
    QList<double> onsets, responses;

    // Connected before the task's writer, so the clock is read right after the marker is stamped.
    QObject::connect(SessionService<MarkerInlet>(), &MarkerInlet::OnData, meter, [&](const MarkerRow& row) {
        const double now = Now();
        if (row.Code() == TaskConfig::LSL::RESPONSE_LEFT) {
            responses << now;
        } else if (row.Code() >= 1 && row.Code() <= 8) {
            onsets << now;
            if (onsets.size() % 2)
                injector.Press("Left");
            else
                injector.Click(Find("Response/Left")->mapToGlobal({50, 50}).toPoint());
        }
    });

    while (responses.size() < 2 * TRIALS) {
        app.ChooseTask("Middle Fish");
        app.Load("MiddleFish");
        watch.rows[0] = Find("FishesUp");
        watch.rows[1] = Find("FishesDown");
        QVGameBase* game = meter->game = GetComponentsInTree<QVGameBase>(app.stage.Root()).first();
        for (int block = 0; block <= 2 && responses.size() < 2 * TRIALS; ++block) {
            if (block > 0)
                game->DidTapDialogNoButton();
            Idle(1);
            game->DidTapStart();
            WaitFor(
                [&] {
                    return game->state == QVGameBase::State::ProgressReport || responses.size() == 2 * TRIALS;
                },
                300);
            Idle(responses.size() < 2 * TRIALS ? 1 : 0.1);
        }
    }

    QList<double> delays[2];
    for (int i = 0; const double delay : MillisecondsBetween(injector.Times(), responses))
        delays[i++ % 2] << delay;
    Print("response_key_p95_ms", Percentile(delays[0], 0.95));
    Print("response_key_sd_ms", LinqExtensions::StdDev(delays[0]));
    Print("response_pointer_p95_ms", Percentile(delays[1], 0.95));
    const QList<double> lags = MillisecondsBetween(watch.Swaps(), onsets);
    Print("onset_early", std::ranges::count_if(lags, [](double lag) { return lag < 0; }));
    Print("onset_p95_ms", Percentile(lags, 0.95));
    Print("step_p99_ms", Percentile(meter->work, 0.99));
    app.driver.reset();
}

const bool added = AddGroup("trials", [] {
    MeasureBareWindow();
    MeasureMiddleFish();
});

} // namespace
