/*
 * Checks that placeholders are filled in one pass with numbers in a fixed form, and that a stored
 * preference is found again only under the device it was set on.
 */
#include "platform/base/Format.h"
#include "platform/storage/Preferences.h"
#include "tests/support/Sandbox.h"

TEST(Format, FillsPlaceholdersOnceAndWritesNumbersTheSameEverywhere) {
    // The inserted "{1}" is not filled in turn, and "{2}" stays because it has no argument.
    EXPECT_EQ(Format("{1}-{0}-{2}", "{1}", 7), "7-{1}-{2}");
    EXPECT_EQ(Format("{0} {1} {2} {3}", 1741165200.25, 0.1f, 3.0, true), "1741165200.25 0.1 3 True");
}

TEST(Preferences, AreKeptPerDevice) {
    Sandbox box;
    Preferences::SetString("email", "a, b@c.de");
    box.device.Become("Phone");
    EXPECT_FALSE(Preferences::Has("email"));
    box.device.Become("Lab-PC");
    EXPECT_EQ(Preferences::GetString("email"), "a, b@c.de");
    Preferences::Remove("email");
    EXPECT_EQ(Preferences::GetInt("email", 4), 4);
}
