// The real executable, on a real display, worked from outside.
#include "platform/base/BuildSettings.h"
#include "platform/base/Format.h"
#include "tests/journeys/Program.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <csignal>

namespace {

/// A blank or covered window has a colour or two; one with text has hundreds.
QImage Screen() {
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

bool IsDrawn() {
    const QImage screen = Screen();
    QSet<QRgb> colours;
    for (int y = 0; y < screen.height(); y += 2)
        for (int x = 0; x < screen.width(); x += 2)
            colours << screen.pixel(x, y);
    return colours.size() > 100;
}

testing::AssertionResult Shows(Program& program, const QString& scene) {
    return program.WaitFor([&] { return program.HasLoaded(scene) && IsDrawn(); })
           << scene.toStdString() << " is not shown";
}

/// Every file below `folder`, with its size and the time it was last written.
QStringList Snapshot(const QString& folder) {
    QStringList files;
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
        const QFileInfo file = it.nextFileInfo();
        files << Format("{0} {1} {2}", file.filePath(), file.size(), file.lastModified().toMSecsSinceEpoch());
    }
    files.sort();
    return files;
}

/// Under scripts/screenshots, keeps the display as `name` once the scene has faded in.
void KeepPicture(const QString& name) {
    const QString folder = qEnvironmentVariable("TOLVANE_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QTest::qWait(1500);
    Screen().save(folder + '/' + name + ".png");
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// It needs no backend: the demo participant gets in whether or not one answers.
TEST(RealWindow, TheProgramStartsAndLetsTheDemoParticipantIn) {
    const BuildSettings settings;
    const QTemporaryDir home;
    Program program(home.path());
    ASSERT_TRUE(Shows(program, "LanguageChooser"));
    Program::Focus();
    Xdotool({"key", "Return"});

    ASSERT_TRUE(Shows(program, "ParticipantLogin"));
    Xdotool({"type", settings.Text("demoParticipantId") + '\t' + settings.Text("demoParticipantPassword")});
    Xdotool({"key", "Return"});
    ASSERT_TRUE(Shows(program, "AssessmentPortal"));
    QTest::qWait(1000); // the tiles come in
    ASSERT_TRUE(Shows(program, "AssessmentPortal"));

    // Lion Cage's video, left while it plays: its player must take GStreamer down cleanly. The points are
    // those of the window at the display's size.
    Program::Click({945, 375});
    ASSERT_TRUE(Shows(program, "LionCage"));
    QTest::qWait(1000);
    if (program.Says("LionCage is played with no sound output.")) { // as on most build machines
        Program::Focus();
        Xdotool({"key", "Escape"});
        QTest::qWait(1000);
    }
    const QPoint watch(576, 612);
    Xdotool({"mousemove", ToText(watch.x()), ToText(watch.y())});
    QTest::qWait(500);
    const QImage before = Screen();
    Program::Click(watch);
    QTest::qWait(2000);
    ASSERT_NE(Screen(), before) << "the video did not start";
    Program::Click({30, 30});
    ASSERT_TRUE(program.WaitFor([&] { return program.HasLoaded("AssessmentPortal", 2); }));
    QTest::qWait(500);

    EXPECT_EQ(program.Trouble(), QStringList());
}

// A small laptop's screen at a large scale leaves less room than the least size of a desktop layout. Under
// scripts/screenshots, TOLVANE_SCREEN gives the display's size.
TEST(RealWindow, TheWindowFitsItsScreenAtEveryScale) {
    const BuildSettings settings;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    for (const QString scale : {"1", "1.25", "1.5", "2"}) {
        SCOPED_TRACE(scale.toStdString());
        const QTemporaryDir home;
        Program program(home.path(), {{"QT_SCALE_FACTOR", scale}});
        ASSERT_TRUE(Shows(program, "LanguageChooser"));
        QRect geometry = Program::Geometry();
        EXPECT_TRUE(screen.contains(geometry)) << Format("{0} x {1} at {2}, {3}", geometry.width(),
                                                         geometry.height(), geometry.x(), geometry.y());
        const QString name = Format("fit-{0}x{1}-at-{2}", screen.width(), screen.height(), scale);
        KeepPicture(name + "-language");
        Program::Focus();
        Xdotool({"key", "Return"});
        ASSERT_TRUE(Shows(program, "ParticipantLogin"));
        KeepPicture(name + "-login");
        Xdotool(
            {"type", settings.Text("demoParticipantId") + '\t' + settings.Text("demoParticipantPassword")});
        Xdotool({"key", "Return"});
        ASSERT_TRUE(Shows(program, "AssessmentPortal"));
        QTest::qWait(1000); // the tiles come in
        KeepPicture(name + "-portal");
        geometry = Program::Geometry();
        EXPECT_TRUE(screen.contains(geometry)) << Format("{0} x {1} at {2}, {3}", geometry.width(),
                                                         geometry.height(), geometry.x(), geometry.y());
        EXPECT_EQ(program.Trouble(), QStringList());
    }
}

TEST(RealWindow, ASecondStartOnTheSameDataFolderSaysSoAndWritesNothing) {
    const QTemporaryDir home;
    const QString folder = home.filePath("Tolvane");
    auto first = std::make_unique<Program>(home.path());
    ASSERT_TRUE(Shows(*first, "LanguageChooser"));
    const QStringList before = Snapshot(folder);
    {
        Program second(home.path());
        ASSERT_TRUE(second.WaitFor([&] { return second.Says("Another run of Tolvane works in " + folder); }));
        second.WaitForOwnWindow(); // with the message
        QTest::qWait(1000);
        KeepPicture("lock-this-machine");
        EXPECT_EQ(second.Trouble(), QStringList());
        EXPECT_FALSE(second.HasLoaded("LanguageChooser"));
    }
    EXPECT_EQ(Snapshot(folder), before);

    first->Kill(); // SIGKILL: the lock stays behind, with a process that has gone
    first.reset();
    ASSERT_TRUE(QFile::exists(folder + "/running.lock"));
    Program third(home.path());
    ASSERT_TRUE(Shows(third, "LanguageChooser"));
    EXPECT_EQ(third.Trouble(), QStringList());
}

// As a power cut right after the lock was made leaves it, or a damaged disk: nothing there holds the folder.
TEST(RealWindow, ALockFileThatHoldsNoLockIsTakenOver) {
    const std::pair<const char*, QByteArray> forms[] = {
        {"empty", ""}, {"garbage", "ЖЖЖ garbage\x01\x02"}, {"nul", QByteArray(40, '\0')}};
    for (const auto& [form, bytes] : forms) {
        const QTemporaryDir home;
        const QString lock = home.filePath("Tolvane/running.lock");
        WriteFile(lock, bytes);
        Program program(home.path());
        ASSERT_TRUE(Shows(program, "LanguageChooser")) << form;
        KeepPicture(Format("lock-{0}", form));
        EXPECT_TRUE(program.Says("holds no lock that can be read")) << form;
        EXPECT_NE(ReadFile(lock), bytes) << form << ": the lock is the new run's";
        EXPECT_EQ(program.Trouble(), QStringList()) << form;
    }
}

// A home folder shared with, or restored from, another computer: only its user knows whether a run there
// still works in the folder, so the message names that computer and the file.
TEST(RealWindow, ALockFromAnotherMachineIsNamedAndLeft) {
    for (const QString language : {"en", "es"}) {
        const QTemporaryDir home;
        const QString lock = home.filePath("Tolvane/running.lock");
        const QByteArray foreign = "4242\ntolvane\nlab-laptop-7\n";
        WriteFile(lock, foreign);
        WriteFile(home.filePath("Tolvane/preferences.json"),
                  R"({"selected-locale":")" + language.toUtf8() + R"("})");
        Program program(home.path());
        ASSERT_TRUE(
            program.WaitFor([&] { return program.Says("on the machine lab-laptop-7 by its lock " + lock); }));
        program.WaitForOwnWindow();
        QTest::qWait(1000);
        KeepPicture("lock-other-machine-" + language);
        EXPECT_FALSE(program.HasLoaded("LanguageChooser"));
        EXPECT_EQ(program.Trouble(), QStringList());
        EXPECT_EQ(ReadFile(lock), foreign);
    }
}

// A logout, a shutdown or Ctrl+C in a terminal: the run ends through its event loop, which closes its files
// and lets go of the folder.
TEST(RealWindow, SigtermAndSigintEndTheRunCleanly) {
    for (const int signal : {SIGTERM, SIGINT}) {
        const QTemporaryDir home;
        Program program(home.path());
        ASSERT_TRUE(Shows(program, "LanguageChooser"));
        ASSERT_TRUE(QFile::exists(home.filePath("Tolvane/running.lock")));
        EXPECT_EQ(program.EndWith(signal), 0) << signal;
        EXPECT_FALSE(QFile::exists(home.filePath("Tolvane/running.lock"))) << signal;
        EXPECT_EQ(program.Trouble(), QStringList()) << signal;
    }
}

// Nothing played could be saved, and a restart would not mend it: the program ends with an error, by its
// button or otherwise.
TEST(RealWindow, AStartThatCannotWriteItsDataFolderEndsWithAnError) {
    for (const bool byButton : {true, false}) {
        const QTemporaryDir home;
        WriteFile(home.filePath("Tolvane/user"), "a file where the folder belongs");
        Program program(home.path());
        ASSERT_TRUE(Shows(program, "LanguageChooser"));
        Program::Focus();
        Xdotool({"key", "Return"});
        ASSERT_TRUE(program.WaitFor([&] { return program.Says("Nothing can be written in the folder"); }));
        QTest::qWait(1000); // the message fades in
        if (!byButton) {
            EXPECT_EQ(program.EndWith(SIGTERM), 1);
            continue;
        }
        KeepPicture("preloader-unwritable");
        Xdotool({"key", "Return"});
        EXPECT_EQ(program.WaitForEnd(), 1);
    }
}
