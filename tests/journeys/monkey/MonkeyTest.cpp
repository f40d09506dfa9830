// Random input over every scene. TOLVANE_INPUTS is the number of inputs of all cases together, and
// TOLVANE_EPISODE picks the one episode of a case that a failure names, and tells all of it.
#include "platform/base/Error.h"
#include "tests/journeys/monkey/Episode.h"
#include "tests/journeys/monkey/WayOut.h"

#include <QDirIterator>

namespace {

constexpr int CASES = 8, DEFAULT_INPUTS = 2400, LONGEST_EPISODE = 250;

/// The scenes at which this case's episodes start. Each scene belongs to one case.
QStringList ScenesOf(int index) {
    QStringList all, share;
    for (QDirIterator files(":/qml/Tolvane", {"*Scene.qml"}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();)
        all << files.nextFileInfo().fileName().remove("Scene.qml");
    all.sort();
    for (qsizetype i = index; i < all.size(); i += CASES)
        share << all[i];
    return share << "ResearcherStudy"; // it has more controls than all others together
}

struct Monkey : testing::TestWithParam<int> {};

} // namespace

TEST_P(Monkey, BreaksNothingAndIsNeverTrapped) {
    const QStringList scenes = ScenesOf(GetParam());
    const int inputs = qEnvironmentVariable("TOLVANE_INPUTS", ToText(DEFAULT_INPUTS)).toInt() / CASES;
    const int episodes = std::max<int>(scenes.size(), inputs / LONGEST_EPISODE);
    const int inputsEach = (inputs + episodes - 1) / episodes;
    const QString only = qEnvironmentVariable("TOLVANE_EPISODE");

    QSet<QString> visited;
    for (int number = 0; number < episodes; ++number) {
        if (!only.isEmpty() && only.toInt() != number)
            continue;
        const QString scene = scenes[number % scenes.size()];
        const auto* result = testing::UnitTest::GetInstance()->current_test_info()->result();
        const int failuresBefore = result->total_part_count();
        Episode episode(scene, number * CASES + GetParam());
        EXPECT_NO_THROW({
            episode.Arrive();
            episode.GiveInput(inputsEach);
            episode.Check();
        });
        EXPECT_EQ(result->total_part_count(), failuresBefore)
            << "Episode " << number << ", from " << scene << ", ended with:\n"
            << episode.Story(only.isEmpty() ? 30 : INT_MAX);
        visited += episode.visited;
    }
    for (const QString& scene : only.isEmpty() ? scenes : QStringList())
        EXPECT_TRUE(visited.contains(scene)) << scene << " had no input";
    std::cout << episodes * inputsEach << " inputs in " << episodes << " episodes, over " << visited.size()
              << " scenes\n";
}

INSTANTIATE_TEST_SUITE_P(, Monkey, testing::Range(0, CASES));

TEST(MonkeyWalk, NoticesATrap) {
    TestApp app;
    app.Open("ParticipantLogin");
    EXPECT_NO_THROW(FindTheWayOut(app, 10s));
    Find("Fade")->setOpacity(1);
    EXPECT_THROW(FindTheWayOut(app, 10s), Error);
}
