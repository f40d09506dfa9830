/*
 * Checks small helpers against fixed answers: dice, number and sequence functions, sorting of
 * names, time stamps, address rules, the string cipher, and the agreement of the task registry
 * with the task configurations. Clock and settings are not arguments of these helpers, so a test
 * sets them first and then calls. The tests do not build on one another.
 */
#include "core/catalogue/ConfigUtils.h"
#include "core/catalogue/TaskConfig.h"
#include "core/catalogue/TaskRegistry.h"
#include "core/model/Participant.h"
#include "core/util/BiasedDice.h"
#include "core/util/CryptoExtensions.h"
#include "core/util/EmailUtils.h"
#include "core/util/MathUtils.h"
#include "core/util/SemiNumericComparer.h"
#include "core/util/StringExtensions.h"
#include "core/util/TimeKeeper.h"
#include "tests/core/Studies.h"

using namespace testing;

struct Helpers : Test, Sandbox {};

TEST_F(Helpers, ADeckDealsEveryValueOncePerPassAndReshuffles) {
    Dice<int> dice({1, 2, 3, 4});
    std::set<QList<int>> orders;
    for (int pass = 0; pass < 10; ++pass) {
        QList<int> dealt;
        for (int i = 0; i < 4; ++i) {
            // Peek must announce the very value that Next then takes, also for the first card of a
            // new pass, where the deck has just run out.
            dealt << dice.Peek();
            EXPECT_EQ(dice.Next(), dealt.last());
        }
        EXPECT_THAT(dealt, UnorderedElementsAre(1, 2, 3, 4));
        orders.insert(dealt);
    }
    // Four values have 24 orders. If each is equally likely, ten passes show three or fewer of
    // them less than twice in a million runs.
    EXPECT_GT(orders.size(), 3u);
    EXPECT_THROW(Dice<int>().Next(), Error);
}

TEST_F(Helpers, ABiasedBagHoldsItsProportionsOrRefuses) {
    const auto bag = [](int rolls, const QList<double>& biases) {
        BiasedDice dice(rolls, biases);
        QList<int> faces(rolls);
        std::ranges::generate(faces, [&] { return dice.Roll(); });
        return faces;
    };
    // Faces count from 1. Half of five rolls is 2.5: the first face gets 3 and the last the 2 that
    // remain. Below, the shares of four rolls are 1.4, 0, 1.4 and 1.2; the place left over goes to
    // face 4, and face 2 never appears.
    EXPECT_THAT(bag(5, {0.5, 0.5}), UnorderedElementsAre(1, 1, 1, 2, 2));
    EXPECT_THAT(bag(4, {0.35, 0, 0.35, 0.3}), UnorderedElementsAre(1, 3, 4, 4));
    // The shares are 1.8, 0.6 and 0.6. Rounded they would need 2 + 1 + 1 = 4 places, but there are
    // only three rolls.
    EXPECT_EQ(ErrorOf([&] { bag(3, {0.6, 0.2, 0.2}); }), "Cannot satisfy bias constraints for bias 0.2.");
    EXPECT_EQ(ErrorOf([&] { bag(4, {0.5, 0.4}); }), "BiasedDice.biases must sum up to 1.0");
}

TEST_F(Helpers, SequencesAndNumbers) {
    using namespace LinqExtensions;
    const QList<int> list = {1, 2, 3, 4};
    EXPECT_THAT(Rotate(list, 1), ElementsAre(4, 1, 2, 3));
    // Negative steps turn to the left and wrap round: five steps in a list of four are the same as
    // one.
    EXPECT_THAT(Rotate(list, -5), ElementsAre(2, 3, 4, 1));
    EXPECT_THAT(LinqExtensions::Range(1, 10, [](int x) { return x + 3; }), ElementsAre(1, 4, 7, 10));
    // StdDev divides by n - 1 and StandardDeviation by n: for 2 and 4 the squares sum to 2, giving
    // the root of 2/1 here and of 2/2 below. A single value would mean dividing by zero, so StdDev
    // gives 0.
    EXPECT_DOUBLE_EQ(StdDev(QList<int>{2, 4}), std::sqrt(2));
    EXPECT_EQ(StdDev(QList<int>{2}), 0);
    EXPECT_DOUBLE_EQ(StandardDeviation(QList<double>{2, 4}), 1);
    EXPECT_EQ(MathUtils::RoundToInt(-2.5), -3);
    EXPECT_EQ(MathUtils::Ratio(2, 3), 66.67);
    // A ratio to nothing counts as 100 percent instead of dividing by zero.
    EXPECT_EQ(MathUtils::Ratio(5, 0), 100);
}

TEST_F(Helpers, NamesWithNumbersSortByValueWithoutOverflow) {
    const QStringList sorted = {"-2147483648", "3",      "2147483647",     "abc", "B", "item",
                                "item2",       "item10", "item99999999999"};
    // Every pair is tried in both directions, and each name against itself, which must give false
    // as sorting requires. The extremes of int stand in the list because subtracting them would
    // overflow, and the last item's number does not fit an int at all.
    for (int i = 0; i < sorted.size(); ++i) {
        for (int j = 0; j < sorted.size(); ++j)
            EXPECT_EQ(SemiNumericComparer()(sorted[i], sorted[j]), i < j)
                << sorted[i] << " and " << sorted[j];
    }
}

TEST_F(Helpers, StampsIgnoreTheDevicesLanguage) {
    // The default locale belongs to the whole process. The guard copies it before the next line
    // replaces it and puts it back even if the test leaves early.
    const auto restore = qScopeGuard([before = QLocale()] { QLocale::setDefault(before); });
    QLocale::setDefault(QLocale("fa_IR"));
    // At an hour behind UTC, 23:30:05 on 31 January is already 00:30:05 on 1 February in UTC, so
    // the two stamps differ in day and month.
    clock.SetWall(QDateTime({2024, 1, 31}, {23, 30, 5}, Qt::OffsetFromUTC, -3600));
    EXPECT_EQ(TimeKeeper::Now(), "2024-01-31T23:30:05Z");
    EXPECT_EQ(TimeKeeper::UTCNow(), "2024-02-01T00:30:05Z");
    EXPECT_EQ(TimeKeeper::FileStamp(), "20240131233005");
    EXPECT_EQ(StringExtensions::ConvertFromToTime("1:05 PM", "h:mm AP", "HH:mm"), "13:05");
}

TEST_F(Helpers, StudyIdsAndEmailAddresses) {
    EXPECT_TRUE(StringExtensions::IsValidDomain("ab.C"));
    for (const char* id : {"a.bc", "ab.c.d", "ab.", "ab.c\n", "añ.c"})
        EXPECT_FALSE(StringExtensions::IsValidDomain(id)) << id;
    for (const char* address : {"A.b+c@mail.example.org", "j@bücher.de", "\"j s\"@a.co", "j@[10.0.0.1]"})
        EXPECT_TRUE(EmailUtils::IsValidEmail(address)) << address;
    for (const char* address : {"", "j", "j.@a.co", "j..s@a.co", "j@a", "j@a..co", "j@a.c", "j s@a.co"})
        EXPECT_FALSE(EmailUtils::IsValidEmail(address)) << address;
}

TEST_F(Helpers, TheStringCipherIsTwoKeyTripleDes) {
    settings.Override("stringCipherKey", "0123456789abcdef");
    settings.Override("stringCipherIv", "abcdefgh");
    const QString fromOpenssl = "B18fg7C5dFPs9kwTRRPWBQ==";
    EXPECT_EQ(CryptoExtensions::Encrypt("contraseña"), fromOpenssl);
    EXPECT_EQ(CryptoExtensions::Decrypt(fromOpenssl), "contraseña");
    EXPECT_EQ(CryptoExtensions::Decrypt(*CryptoExtensions::Encrypt("")), "");
    // These fail at different stages: the first is no base64, and AAAA gives three bytes where the
    // cipher works on blocks of eight. All must give nullopt, not a throw or an empty text.
    for (const char* damaged : {"not base64!", "AAAA", "AAAAAAAAAAA=", ""})
        EXPECT_EQ(CryptoExtensions::Decrypt(damaged), std::nullopt) << damaged;
    EXPECT_TRUE(log.Contains("not base64"));
}

TEST_F(Helpers, TheCatalogueAgreesWithItsConfigurations) {
    for (const bool training : {false, true}) {
        QString previous;
        for (const QString& title : training ? TaskRegistry::Trainings() : TaskRegistry::Assessments()) {
            const ITaskConfig& config = ConfigUtils::GetInstanceForGame(title);
            EXPECT_EQ(config.IsTraining(), training) << title;
            // exchange hands out the name stored on the last turn and keeps the present one for
            // the next, so each configuration must name its predecessor in registry order. The
            // first of each list must name none.
            EXPECT_EQ(config.PlaceAfterConfig(),
                      std::exchange(previous, TaskRegistry::GameName(title) + "Config"));
        }
    }
    EXPECT_EQ(TaskRegistry::BlocksForScene("Face Off"), 3);
    EXPECT_THROW(TaskRegistry::BlocksForScene("FaceOff"), Error);
    EXPECT_THROW(ConfigUtils::GetInstanceForTraining("Two Tap"), Error);
    EXPECT_EQ(CryptoExtensions::Decrypt(TaskConfig::DEMO_PARTICIPANT()->vid),
              settings.Text("demoParticipantPassword"));
}
