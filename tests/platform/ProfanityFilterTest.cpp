/*
 * Checks which words ProfanityFilter finds in English and Spanish text, whatever their case or
 * accents and, once switched on, with digits and signs for letters.
 */
#include "platform/text/ProfanityFilter.h"

#include "tests/support/Sandbox.h"

TEST(ProfanityFilter, FindsWholeWordsHoweverTheyAreSpelled) {
    ProfanityFilter filter({"english", "spanish"});
    EXPECT_FALSE(filter.Contains("sh1t"));
    filter.replaceLeetSpeak = true;

    // A missing accent is forgiven, but "cono" is a word of its own and not "coño", and plain
    // numbers such as "455" stay unmarked.
    const std::pair<QString, QStringList> cases[] = {
        {"Oh SHIT! ¡Qué mierda!", {"SHIT", "mierda"}},
        {"cabron, CABRÓN, cabro\u0301n, shït", {"cabron", "CABRÓN", "cabro\u0301n", "shït"}},
        {"sh1t $h!t @ss s1ut m13rd4", {"sh1t", "$h!t", "@ss", "s1ut", "m13rd4"}},
        {"wow!shit 😀 half-ass\nCOÑO", {"shit", "ass", "COÑO"}},
        {"A classic assessment in Scunthorpe; computadora, disputa, vehículo", {}},
        {"un cono de helado", {}},
        {"455 steps in 45s for $455", {}},
        {"", {}},
    };
    for (const auto& [text, expected] : cases) {
        QStringList found;
        // Positions count UTF-16 units, as mid() does, so the emoji takes two.
        for (const auto [start, length] : filter.Find(text))
            found << text.mid(start, length);
        EXPECT_EQ(found, expected) << text;
    }
}
