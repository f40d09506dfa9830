// The floor of every figure: a Qt Quick window that does nothing but say when it has drawn and when input
// came.
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <chrono>
#include <cstdio>

namespace {

void Report(const char* what) {
    // A steady clock never jumps back, so the gap between two printed lines is a true duration
    // even if the wall clock is reset meanwhile.
    const std::chrono::duration<double> now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("%s %.9f\n", what, now.count());
    // A piped stdout is buffered in blocks, so without the flush a reader would see the line long
    // after the event.
    std::fflush(stdout);
}

class Reporter : public QObject {
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress)
            Report("input");
        // False lets the event go on to the window; the filter just observes.
        return false;
    }
};

} // namespace

int main(int argc, char** argv) {
    const QGuiApplication qt(argc, argv);
    QQmlEngine engine;
    QQmlComponent source(&engine);
    source.setData(R"(import QtQuick
        Window { width: 1280; height: 800; visible: true; Text { anchors.centerIn: parent; text: "Bare" } })",
                   {});
    const std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(source.create()));
    Reporter reporter;
    window->installEventFilter(&reporter);
    window->requestActivate();
    // With a threaded render loop this signal comes from the render thread. The direct connection
    // stamps the time right there, not after a wait in the main thread's queue, and the single
    // shot limits the output to one "frame" line.
    QObject::connect(
        window.get(), &QQuickWindow::frameSwapped, &reporter, [] { Report("frame"); },
        Qt::ConnectionType(Qt::DirectConnection | Qt::SingleShotConnection));
    return QGuiApplication::exec();
}
