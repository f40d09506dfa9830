#include "app/Application.h"

#include "core/util/LSLHelper.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStyleHints>

void Application::LoadFonts() {
    static std::once_flag once;
    std::call_once(once, [] {
        int font = -1;
        for (const QFileInfo& file : QDir(":/fonts").entryInfoList())
            font = QFontDatabase::addApplicationFont(file.filePath());
        QGuiApplication::setFont(QFont(QFontDatabase::applicationFontFamilies(font).value(0)));
    });
}

Application::Application() {
    LoadFonts();
    LSLHelper::BeginRun();

    QGuiApplication::styleHints()->setCursorFlashTime(0); // a screen at rest draws nothing

    QQuickWindow& window = stage.Window();
    window.setTitle("Tolvane");
    window.setColor(QColor(0xFAF6EF));
    screenFit = ScreenFit::Apply(window, {1280, 800}, {360, 560});

    AddScenes();
    stage.AddKeptObject(QUrl("qrc:/qml/Tolvane/App/SessionObject.qml"));
}

// The scene "Name" is the file NameScene.qml, in whichever layer.
void Application::AddScenes() {
    const QString suffix = "Scene.qml";
    QDirIterator files(":/qml/Tolvane", {'*' + suffix}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QUrl file("qrc" + files.next());
        stage.AddScene(files.fileName().chopped(suffix.size()), file);
    }
}
