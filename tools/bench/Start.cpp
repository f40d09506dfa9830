// From the start of a process to its first frame, for the real program and for a bare window.
#include "platform/base/Error.h"
#include "tools/bench/Bench.h"

#include <QCoreApplication>

namespace {

using namespace Bench;

constexpr int RUNS = 9;

double MillisecondsToFirstFrame(const QString& program) {
    // Qt's own log says when a frame has been swapped, so both programs are timed alike.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop=true");
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setReadChannel(QProcess::StandardError);

    const double start = Now();
    process.start(QCoreApplication::applicationDirPath() + '/' + program, {});
    for (QByteArray log; !log.contains("frame rendered in"); log += process.readAll())
        if (!process.waitForReadyRead())
            throw Error(program + " drew no frame.");
    const double elapsed = Now() - start;
    process.kill();
    process.waitForFinished();
    return elapsed * 1000;
}

const bool added = AddGroup("start", [] {
    QList<double> bare, app;
    for (int run = 0; run < RUNS; ++run) {
        bare << MillisecondsToFirstFrame("bare_window");
        app << MillisecondsToFirstFrame("tolvane");
    }
    Print("bare_start_ms", Percentile(bare, 0.5));
    Print("start_ms", Percentile(app, 0.5));
});

} // namespace
