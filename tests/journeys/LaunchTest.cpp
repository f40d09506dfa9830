// The real executable, on a real display, worked from outside.
#include "platform/base/BuildSettings.h"
#include "tests/journeys/Program.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>

namespace {

/// A blank or covered window has a colour or two; one with text has hundreds.
bool IsDrawn() {
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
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

    EXPECT_EQ(program.Trouble(), QStringList());
}
