// The real executable, on a real display, worked from outside.
#include "platform/base/BuildSettings.h"
#include "tests/support/Sandbox.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTest>

namespace {

constexpr int PATIENCE_MS = 60'000;

QString Xdotool(const QStringList& arguments) {
    QProcess xdotool;
    xdotool.start("xdotool", arguments);
    EXPECT_TRUE(xdotool.waitForFinished(PATIENCE_MS) && xdotool.exitCode() == 0) << arguments.join(' ');
    return xdotool.readAllStandardOutput().trimmed();
}

/// A blank or covered window has a colour or two; one with text has hundreds.
bool IsDrawn() {
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    QSet<QRgb> colours;
    for (int y = 0; y < screen.height(); y += 2)
        for (int x = 0; x < screen.width(); x += 2)
            colours << screen.pixel(x, y);
    return colours.size() > 100;
}

class Program {
public:
    Program() {
        auto environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
            environment.insert(name, home.path());
        environment.insert("QT_MESSAGE_PATTERN", "%{type} %{category}: %{message}");
        environment.insert("QT_FORCE_STDERR_LOGGING", "1");
        environment.remove("QT_LOGGING_RULES");
        process.setProcessEnvironment(environment);
        process.start(BINARY_DIR "/tolvane", {});
    }
    ~Program() {
        process.kill();
        process.waitForFinished();
    }

    bool IsRunning() const { return process.state() != QProcess::NotRunning; }
    const QString& Log() { return log += process.readAllStandardError(); }

    testing::AssertionResult Shows(const QString& scene) {
        const auto isOver = [&] { return !IsRunning() || (Log().contains("Scene " + scene) && IsDrawn()); };
        if (!QTest::qWaitFor(isOver, PATIENCE_MS) || !IsRunning())
            return testing::AssertionFailure() << scene.toStdString() << " is not shown:\n" << Log();
        return testing::AssertionSuccess();
    }

private:
    QTemporaryDir home;
    QProcess process;
    QString log;
};

} // namespace

// It needs no backend: the demo participant gets in whether or not one answers.
TEST(RealWindow, TheProgramStartsAndLetsTheDemoParticipantIn) {
    const BuildSettings settings;
    Program program;
    ASSERT_TRUE(program.Shows("LanguageChooser"));
    // With no window manager, nothing else gives the window the keyboard.
    Xdotool({"search", "--sync", "--onlyvisible", "--name", "^Tolvane$", "windowfocus", "--sync"});
    Xdotool({"key", "Return"});

    ASSERT_TRUE(program.Shows("ParticipantLogin"));
    Xdotool({"type", settings.Text("demoParticipantId") + '\t' + settings.Text("demoParticipantPassword")});
    Xdotool({"key", "Return"});
    ASSERT_TRUE(program.Shows("AssessmentPortal"));
    QTest::qWait(1000); // the tiles come in
    ASSERT_TRUE(program.Shows("AssessmentPortal"));

    // The app's own warnings are about things it has handled, and a build machine has no sound server.
    const QRegularExpression trouble("^(critical|fatal|warning (?!tolvane:|default: PulseAudio))");
    EXPECT_EQ(program.Log().split('\n').filter(trouble), QStringList());
}
