/*
 * Runs one group of measurements per process and provides the tools the groups share. Groups
 * register a name and a function before main starts, and main looks up the one named on the
 * command line. Figures go to standard output as "name value" lines, while details and errors go
 * to the error stream. Waiting is done by turning the event loop, so the program being measured
 * keeps working meanwhile.
 */
#include "tools/bench/Bench.h"

#include "platform/base/Error.h"
#include "tools/bench/Injector.h"

#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTimer>
#include <iostream>

namespace Bench {
namespace {

std::map<QString, void (*)()>& Groups() {
    // Made on first use, because groups register while other files' globals are being initialised,
    // in no fixed order between files.
    static std::map<QString, void (*)()> groups;
    return groups;
}

} // namespace

bool AddGroup(const QString& name, void (*measure)()) {
    // False if the name is taken; the first function then stays.
    return Groups().emplace(name, measure).second;
}

bool IsBrief() {
    static const bool brief = qEnvironmentVariableIsSet("BENCH_BRIEF");
    return brief;
}

void Print(const char* name, double value) {
    // Three decimals: 0.12345 prints as 0.123. The flush passes each line on at once, even into a
    // pipe.
    std::cout << name << ' ' << std::round(value * 1000) / 1000 << std::endl;
}

void Detail(const QString& part, double value) {
    if (qEnvironmentVariableIsSet("BENCH_DETAIL"))
        std::cerr << "  " << part.toStdString() << ": " << value << '\n';
}

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double Percentile(QList<double> values, double share) {
    if (values.isEmpty())
        throw Error("Nothing was measured.");
    std::ranges::sort(values);
    // The nearest rank: for 10 values and a share of 0.5, the fifth smallest, at index 4. A share
    // of 0 would give index -1, hence the lower bound.
    return values[std::max<qsizetype>(0, std::ceil(share * values.size()) - 1)];
}

double Megabytes(const QString& name, qint64 process) {
    QFile status(QString("/proc/%1/status").arg(process));
    // If there is no such process, nothing is read and the missing match below raises the error.
    status.open(QIODevice::ReadOnly);
    const auto kilobytes = QRegularExpression(name + R"(:\s*(\d+) kB)").match(status.readAll());
    if (!kilobytes.hasMatch())
        throw Error("The process reports no " + name);
    return kilobytes.captured(1).toDouble() / 1024;
}

void WaitFor(const std::function<bool()>& condition, double limit) {
    QTimer wakeUp;
    // Without a regular wake-up, a loop with no events would sleep past the limit.
    wakeUp.start(100);
    for (const double end = Now() + limit; !condition();) {
        if (Now() > end)
            throw Error("The benchmark waited in vain.");
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // Outside a running exec(), processEvents leaves objects given to deleteLater alone, so
        // they would pile up.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void Idle(double seconds) {
    // The extra second keeps the limit from striking before the time is up.
    WaitFor([end = Now() + seconds] { return Now() >= end; }, seconds + 1);
}

Child::Child(const QString& program, const QStringList& arguments) {
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationDirPath() + '/' + program, arguments);
    if (!process.waitForStarted())
        throw Error(program + " did not start.");
}

Child::~Child() {
    process.kill();
    // Waits until the process has really ended, so that it cannot disturb what is measured next.
    process.waitForFinished();
}

QList<double> Child::Times(const QString& what) {
    // Takes whole lines only; a half-written one stays for the next call. Lines are kept, so each
    // call returns all times since the start, whichever word was asked for before.
    while (process.canReadLine())
        lines << QString(process.readLine()).trimmed();
    QList<double> times;
    for (const QString& line : lines)
        if (line.section(' ', 0, 0) == what)
            times << line.section(' ', 1).toDouble();
    return times;
}

} // namespace Bench

// With no argument it lists the groups; with a group's name it measures that group.
int main(int argc, char** argv) try {
    if (argc < 2) {
        for (const auto& [name, measure] : Bench::Groups())
            std::cout << name.toStdString() << '\n';
        return EXIT_SUCCESS;
    }
    if (argv[1] == Injector::ARGUMENT)
        return Injector::Serve();
    // Needed before the lookup below, which would add an empty entry for an unknown name and call
    // a null function.
    if (!Bench::Groups().contains(argv[1]))
        throw Error("There is no such group of figures.");
    // Has to be set before the application object exists, since Qt reads it while starting up.
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0"); // as the app does
    const QGuiApplication qt(argc, argv);
    Bench::Groups()[argv[1]]();
} catch (const std::exception& error) {
    std::cerr << "bench: " << error.what() << '\n';
    return EXIT_FAILURE;
}
