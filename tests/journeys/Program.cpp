#include "tests/journeys/Program.h"

#include "platform/base/Format.h"

#include <QRegularExpression>
#include <QTest>
#include <csignal>

namespace {
constexpr int PATIENCE_MS = 60'000;
}

QByteArray Xdotool(const QStringList& arguments) {
    QProcess xdotool;
    xdotool.start("xdotool", arguments);
    EXPECT_TRUE(xdotool.waitForFinished(PATIENCE_MS) && xdotool.exitCode() == 0) << arguments.join(' ');
    return xdotool.readAllStandardOutput();
}

Program::Program(const QString& home, const QList<std::pair<QString, QString>>& extra) {
    auto environment = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : extra)
        environment.insert(name, value);
    for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        environment.insert(name, home);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("QT_MESSAGE_PATTERN", "%{type} %{category}: %{message}");
    environment.insert("QT_FORCE_STDERR_LOGGING", "1");
    environment.remove("QT_LOGGING_RULES");
    process.setProcessEnvironment(environment);
    process.start(BINARY_DIR "/tolvane", {});
}

void Program::Kill() {
    process.kill();
    process.waitForFinished();
}

std::optional<int> Program::EndWith(int signal) {
    ::kill(pid_t(process.processId()), signal);
    return WaitForEnd();
}

std::optional<int> Program::WaitForEnd() {
    if (!process.waitForFinished(PATIENCE_MS) || process.exitStatus() != QProcess::NormalExit)
        return std::nullopt;
    return process.exitCode();
}

void Program::Focus() {
    Xdotool({"search", "--sync", "--onlyvisible", "--name", "^Tolvane$", "windowfocus", "--sync"});
}

void Program::WaitForOwnWindow() const {
    Xdotool({"search", "--sync", "--onlyvisible", "--pid", ToText(process.processId())});
}

void Program::Click(QPoint point) {
    Xdotool({"search", "--name", "^Tolvane$", "mousemove", "--window", "%1", ToText(point.x()),
             ToText(point.y()), "click", "1"});
}

QRect Program::Geometry() {
    // Lines such as "WIDTH=1280".
    QMap<QString, int> shell;
    const QString lines(Xdotool({"search", "--name", "^Tolvane$", "getwindowgeometry", "--shell"}));
    for (const QString& line : lines.split('\n'))
        shell[line.section('=', 0, 0)] = line.section('=', 1).toInt();
    return {shell["X"], shell["Y"], shell["WIDTH"], shell["HEIGHT"]};
}

testing::AssertionResult Program::WaitFor(const std::function<bool()>& condition) {
    const auto hasEnded = [this] { return process.state() == QProcess::NotRunning; };
    if (!QTest::qWaitFor([&] { return hasEnded() || condition(); }, PATIENCE_MS) || hasEnded())
        return testing::AssertionFailure() << Log().toStdString();
    return testing::AssertionSuccess();
}

QStringList Program::Trouble() {
    // The app's own warnings are about things it has handled, and a build machine has no sound server.
    // GLib's libraries, GStreamer's among them, write their own lines.
    const QRegularExpression trouble(
        R"(^(critical|fatal|warning (?!tolvane:|default: PulseAudio)|\(tolvane:\d+\): [\w-]+-(CRITICAL|WARNING)))");
    return Log().split('\n').filter(trouble);
}
