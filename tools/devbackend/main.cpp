/*
 * Starts a backend in a development build, fills it with sample data, prints how to reach it and
 * then runs the Qt event loop until the application quits. The sample goes in before the
 * announcement, so whoever waits for the announcement finds the listed accounts in place. An
 * exception on the way becomes a line on stderr and a failing exit code.
 */
#include "platform/base/BuildSettings.h"
#include "platform/base/Clock.h"
#include "tools/devbackend/AppSettings.h"
#include "tools/devbackend/Sample.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QTextStream>

namespace {

/// Ends with an empty line, which tells scripts/run that the backend is serving.
void Announce(const DevBackend::Backend& backend, const DevBackend::Sample& sample) {
    const BuildSettings& settings = BuildSettings::Get();
    QTextStream(stdout) << "Development backend at " << backend.BaseUrl() << ". Never give it real data.\n"
                        << "  Demo participant:    " << settings.Text("demoParticipantId") << " / "
                        << settings.Text("demoParticipantPassword") << '\n'
                        << "  Sample participants: " << sample.pids.join(", ") << " / "
                        << sample.participantPassword << '\n'
                        << "  Sample researcher:   " << sample.researcher << " / "
                        << sample.researcherPassword << '\n'
                        << "  Confirmation codes:  " << backend.accounts.OutboxPath() << "\n\n";
}

} // namespace

// devbackend [FOLDER]
int main(int argc, char** argv) try {
    const QCoreApplication qt(argc, argv);
    // Has to precede the request for the usual folder, because Qt builds the application's name
    // into that path.
    QCoreApplication::setApplicationName("TolvaneDevBackend");
    const BuildSettings settings;
    const SystemClock clock;
    // Ends with success, and with an empty line as in `Announce`, when the development flag is
    // off.
    if (!settings.Flag("development")) {
        QTextStream(stdout) << "This build has a backend of its own.\n\n";
        return EXIT_SUCCESS;
    }

    const QString usualFolder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    // Argument 0 is the program itself, so `devbackend /tmp/x` uses /tmp/x and a bare `devbackend`
    // uses the usual folder.
    DevBackend::Backend backend(DevBackend::OptionsFromSettings(qt.arguments().value(1, usualFolder)));
    const DevBackend::Sample sample;
    sample.AddTo(backend);
    Announce(backend, sample);
    return QCoreApplication::exec();
} catch (const std::exception& error) {
    QTextStream(stderr) << "The development backend cannot start: " << error.what() << '\n';
    return EXIT_FAILURE;
}
