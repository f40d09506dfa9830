#include <QGuiApplication>
#include <QTemporaryDir>
#include <gmock/gmock.h>

// Not ours: the sound server's client keeps its connection to the end, and Qt's controls lose a few
// bytes under random input.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libpulse.so\nleak:libQt6QuickTemplates2.so\n";
}

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    if (!qEnvironmentVariableIsSet("TOLVANE_TEST_DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
    }
    const QTemporaryDir home;
    qputenv("XDG_RUNTIME_DIR", home.path().toUtf8());
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    qputenv("LC_ALL", "C.UTF-8");
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
