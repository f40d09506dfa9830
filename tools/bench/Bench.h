#pragma once

#include <QCoreApplication>
#include <QList>
#include <QProcess>
#include <functional>

/// Each group of figures is one file that adds itself here, and runs in a process of its own.
namespace Bench {

bool AddGroup(const QString& name, void (*measure)());
/// Under scripts/bench --brief, which shows that every group still runs to its end: its figures mean nothing.
bool IsBrief();
/// `full` when measuring, `brief` under scripts/bench --brief.
template <typename T>
T FullOrBrief(T full, T brief) {
    return IsBrief() ? brief : full;
}
/// Prints the line "name value".
void Print(const char* name, double value);
/// With BENCH_DETAIL set, tells on the error stream what a figure is made of.
void Detail(const QString& part, double value);

/// Seconds on the monotonic clock, which all processes share.
double Now();
/// `share` is 0 to 1.
double Percentile(QList<double> values, double share);
/// A figure of /proc/<process>/status, such as "VmRSS".
double Megabytes(const QString& name, qint64 process = QCoreApplication::applicationPid());
/// Runs the event loop until `condition` holds. Fails after `limit` seconds.
void WaitFor(const std::function<bool()>& condition, double limit = 30);
void Idle(double seconds);

/// Another program of the build, which reports in lines of "what seconds". It is killed with this object.
class Child {
public:
    explicit Child(const QString& program, const QStringList& arguments = {});
    ~Child();

    void Send(const QString& line) { process.write(line.toUtf8() + '\n'); }
    /// The times reported so far under that word.
    QList<double> Times(const QString& what);
    qint64 Id() const { return process.processId(); }

private:
    QProcess process;
    QStringList lines;
};

} // namespace Bench
