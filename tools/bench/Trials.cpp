// How true the markers are: Middle Fish played from outside the process, beside a bare window.
#include "core/catalogue/TaskConfig.h"
#include "core/session/Session.h"
#include "core/util/LinqExtensions.h"
#include "platform/base/Error.h"
#include "tasks/base/QVGameBase.h"
#include "tasks/markers/MarkerInlet.h"
#include "tools/bench/Injector.h"
#include "tools/bench/LiveApp.h"

#include <QTimer>
#include <mutex>
#include <thread>

namespace {

using namespace Bench;
using namespace std::chrono_literals;

const int TRIALS =
    qEnvironmentVariable("BENCH_TRIALS", "100").toInt(); ///< for the keys, and again for the pointer
const int STALLED_TRIALS = 3 * std::max(1, TRIALS / 5);  ///< a third each before, inside and at the end
constexpr auto STALL = 100ms;
/// Of the frame that first shows the fish after an early press: the press is made before its swap.
constexpr auto SLOW_FRAME = 10ms;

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

/// Notes, on the render thread, the swap of each frame that is the first to show a row of fish. On request
/// it tells the main thread when such a frame has been synchronised, and draws that frame slowly.
class OnsetWatch : QObject {
public:
    explicit OnsetWatch(QQuickWindow* window) {
        const auto synchronise = [this] {
            holdsFish = rows[0] && (rows[0]->isVisible() || rows[1]->isVisible());
            if (holdsFish && !showedFish && fishSynced) {
                slowFrame = true;
                QMetaObject::invokeMethod(this, std::exchange(fishSynced, nullptr), Qt::QueuedConnection);
            }
        };
        const auto render = [this] {
            if (std::exchange(slowFrame, false))
                std::this_thread::sleep_for(SLOW_FRAME);
        };
        const auto swap = [this] {
            const std::scoped_lock lock(mutex);
            if (!std::exchange(showedFish, holdsFish) && holdsFish)
                swaps << Now();
        };
        connect(window, &QQuickWindow::afterSynchronizing, this, synchronise, Qt::DirectConnection);
        connect(window, &QQuickWindow::beforeRendering, this, render, Qt::DirectConnection);
        connect(window, &QQuickWindow::frameSwapped, this, swap, Qt::DirectConnection);
    }

    QList<double> Swaps() {
        const std::scoped_lock lock(mutex);
        return swaps;
    }
    /// Runs on the main thread once the next frame with fish is synchronised. Set it while the render
    /// thread is between frames, as the main thread is while it handles a marker.
    void OnNextFishSynchronised(std::function<void()> call) { fishSynced = std::move(call); }

    QPointer<QQuickItem> rows[2];

private:
    std::mutex mutex;
    QList<double> swaps;
    std::function<void()> fishSynced; ///< the render thread's only while the main thread waits for it
    bool holdsFish = false, showedFish = false, slowFrame = false;
};

/// Plays Middle Fish from its practice on, block after block and again from the start, until `done`.
void PlayMiddleFishUntil(LiveApp& app, OnsetWatch& watch, const std::function<bool()>& done,
                         const std::function<void(QVGameBase*)>& loaded = {}) {
    while (!done()) {
        app.ChooseTask("Middle Fish");
        app.Load("MiddleFish");
        watch.rows[0] = Find("FishesUp");
        watch.rows[1] = Find("FishesDown");
        QVGameBase* game = GetComponentsInTree<QVGameBase>(app.stage.Root()).first();
        if (loaded)
            loaded(game);
        for (int block = 0; block <= 2 && !done(); ++block) {
            if (block > 0)
                game->DidTapDialogNoButton();
            Idle(1);
            game->DidTapStart();
            WaitFor(
                [&] {
                    if (game->state == QVGameBase::State::Pause)
                        game->DidTapPauseContinue();
                    return game->state == QVGameBase::State::ProgressReport || done();
                },
                300);
            Idle(done() ? 0.1 : 1);
        }
    }
}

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

    PlayMiddleFishUntil(
        app, watch, [&] { return responses.size() >= 2 * TRIALS; },
        [&](QVGameBase* game) { meter->game = game; });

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

struct StalledTrial {
    enum Kind { Early, InWindow, NearEnd } kind;
    int block;           ///< in `MeasureStalledPresses`'s offsets
    int press;           ///< of the stalled press, among the injector's
    double cueAt;        ///< when the cue's marker came
    double onset = 0;    ///< stamps, in the raw log's seconds
    double response = 0; ///< 0 for none
    bool judged = false;
};

/// Keeps the main thread busy from `ARMED_DELAY_MS` before the armed press to the end of `STALL`.
void StallAround(const Injector& injector) {
    injector.Fire();
    std::this_thread::sleep_for(STALL);
}

/// Middle Fish with the main thread stalled around a press, as a long step or a busy processor stalls it:
/// a press made between the synchronisation of the fish's frame and its swap, one in the middle of the
/// window, one near its end. The render thread and the window system's reader go on meanwhile.
void MeasureStalledPresses() {
    LiveApp app;
    OnsetWatch watch(&app.stage.Window());
    app.Start();
    Injector injector;
    QObject context;
    QList<StalledTrial> trials;
    QList<double> offsets; ///< per block, of the raw log's stamps from the monotonic clock, at most
    int presses = 0;
    const auto stallIn = [&](std::chrono::milliseconds delay) {
        QTimer::singleShot(delay, Qt::PreciseTimer, &context, [&] { StallAround(injector); });
    };

    QObject::connect(
        SessionService<MarkerInlet>(), &MarkerInlet::OnData, &context, [&](const MarkerRow& row) {
            // A marker is stamped before it comes, so the largest lead of its stamp is the block's offset;
            // markers stamped as they are written come well within 0.1 ms.
            const double lead = row.Timestamp() - Now();
            if (row.Code() >= 2000 && row.Code() <= 2003)
                offsets << lead;
            if (!offsets.isEmpty())
                offsets.last() = std::max(offsets.last(), lead);
            StalledTrial* trial = trials.isEmpty() || trials.last().judged ? nullptr : &trials.last();
            const int code = row.Code();
            if (code == TaskConfig::LSL::CUE && trials.size() < STALLED_TRIALS && !offsets.isEmpty()) {
                const bool pointer = trials.size() / 3 % 2;
                const QPoint button = Find("Response/Left")->mapToGlobal({50, 50}).toPoint();
                pointer ? injector.ArmClick(button) : injector.Arm("Left");
                const auto kind = StalledTrial::Kind(trials.size() % 3);
                trials << StalledTrial{kind, int(offsets.size() - 1), presses++, Now()};
                if (kind == StalledTrial::Early)
                    watch.OnNextFishSynchronised([&] { StallAround(injector); });
            } else if (trial && code >= 1 && code <= 8) {
                trial->onset = row.Timestamp();
                if (trial->kind == StalledTrial::Early) { // answered in time after the early press
                    ++presses;
                    trials.size() / 3 % 2
                        ? injector.Click(Find("Response/Left")->mapToGlobal({50, 50}).toPoint())
                        : injector.Press("Left");
                } else {
                    const auto pressAt = trial->kind == StalledTrial::InWindow ? 400ms : 1060ms;
                    stallIn(pressAt - std::chrono::milliseconds(Injector::ARMED_DELAY_MS));
                }
            } else if (trial &&
                       (code == TaskConfig::LSL::RESPONSE_LEFT || code == TaskConfig::LSL::RESPONSE_RIGHT)) {
                trial->response = row.Timestamp();
            } else if (trial && (code == TaskConfig::LSL::POSITIVE_FEEDBACK_ON ||
                                 code == TaskConfig::LSL::NEGATIVE_FEEDBACK_ON)) {
                trial->judged = true;
            }
        });
    PlayMiddleFishUntil(app, watch, [&] { return trials.size() == STALLED_TRIALS && trials.last().judged; });
    WaitFor([&] { return injector.Times().size() == presses; }, 10);

    const QList<double> injected = injector.Times(), swaps = watch.Swaps();
    QList<double> errors, onsetLags;
    int earlyCredited = 0, inWindowMissed = 0;
    for (const StalledTrial& trial : trials) {
        const double offset = offsets[trial.block];
        if (trial.kind == StalledTrial::Early) {
            const auto swap = std::ranges::find_if(swaps, [&](double at) { return at > trial.cueAt; });
            if (swap == swaps.end() || injected[trial.press] > *swap) {
                Detail("early press made after its swap", 1);
                continue;
            }
            // The press that answers in time comes 150 ms or more after the onset.
            earlyCredited += trial.response > 0 && trial.response - trial.onset < 0.1;
            onsetLags << (trial.onset - offset - *swap) * 1000;
        } else if (trial.response == 0) {
            ++inWindowMissed;
        } else {
            errors << (trial.response - offset - injected[trial.press]) * 1000;
        }
    }
    Print("stalled_press_error_p99_ms", errors.isEmpty() ? qQNaN() : Percentile(errors, 0.99));
    Print("stalled_early_credited", earlyCredited);
    Print("stalled_in_window_missed", inWindowMissed);
    Print("stalled_onset_after_swap_p99_ms", Percentile(onsetLags, 0.99));
    for (const double error : errors)
        Detail("press error ms", error);
    for (const double lag : onsetLags)
        Detail("onset after swap ms", lag);
    app.driver.reset();
}

const bool added = AddGroup("trials", [] {
    MeasureBareWindow();
    MeasureMiddleFish();
    MeasureStalledPresses();
});

} // namespace
