/*
 * Backs tests with a fake machine whose folders lie in a temporary directory, and takes over Qt's
 * message handler for as long as the capture lives. The file helpers resolve their paths against
 * the current machine's data folder, so they follow a change of machine. They record a failure
 * without throwing, and the test goes on after it.
 */
#include "tests/support/Sandbox.h"

#include "core/util/LSLHelper.h"

#include <QDir>
#include <mutex>

void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text << '"';
}

void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << testing::PrintToString(bytes.toStdString());
}

std::ostream& operator<<(std::ostream& out, const QString& text) {
    return out << text.toStdString();
}

FakeDevice::FakeDevice() {
    Become("Lab-PC");
}

// Both folder paths are built from the name, so it has to be set before they are made. Returning
// to an earlier name finds that machine's files again.
void FakeDevice::Become(const QString& machineName) {
    name = machineName;
    QDir().mkpath(DataFolder());
    QDir().mkpath(DesktopFolder());
}

bool FakeDevice::StartProgram(const QString& program, const QStringList& arguments) {
    startedPrograms << (QStringList{program} + arguments);
    return true;
}

// The handler goes live while the last member is initialised, so the lists it uses already exist.
LogCapture::LogCapture() : previous(qInstallMessageHandler(Handle)) {}

LogCapture::~LogCapture() {
    qInstallMessageHandler(previous);
    // With 100 lines the output starts at index 70; with 12, qMax keeps it at 0.
    if (testing::Test::HasFailure())
        std::cerr << "The log ended with:\n" << lines.mid(qMax(0, lines.size() - 30)).join('\n') << '\n';
}

void LogCapture::Handle(QtMsgType type, const QMessageLogContext& context, const QString& line) {
    static std::mutex mutex; // the render and network threads log too
    const std::scoped_lock lock(mutex);
    LogCapture& log = Get();
    log.lines << line;
    const bool ours = qstrcmp(context.category, "tolvane") == 0;
    const bool bad = type == QtCriticalMsg || type == QtFatalMsg || (type == QtWarningMsg && !ours);
    if (bad && std::ranges::none_of(log.allowed, [&](const QString& text) { return line.contains(text); }))
        ADD_FAILURE() << line;
}

Sandbox::Sandbox() {
    LSLHelper::BeginRun();
}

QByteArray Sandbox::Read(const QString& path) const {
    QFile file(QDir(device.DataFolder()).filePath(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "cannot read " << path;
    return file.isOpen() ? file.readAll() : QByteArray();
}

void Sandbox::Write(const QString& path, const QByteArray& bytes) const {
    QFile file(QDir(device.DataFolder()).filePath(path));
    // Opening a file for writing does not create its parent folders.
    QDir().mkpath(QFileInfo(file).path());
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size())
        << "cannot write " << path;
}

QStringList Sandbox::List(const QString& folder, const QString& pattern) const {
    // A folder that does not exist gives an empty list, not a failure.
    return QDir(QDir(device.DataFolder()).filePath(folder)).entryList({pattern}, QDir::Files, QDir::Name);
}
