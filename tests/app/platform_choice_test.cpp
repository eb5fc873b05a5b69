// Which Qt platform the desktop program asks for, from its environment and
// its command line.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/platform_choice.h"

namespace {

// Rows fill this aggregate by position, so a new or moved field means changing each row of the
// table below.
struct Case {
    const char* what;
    const char* display;      // DISPLAY, null where unset
    const char* qpaPlatform;  // QT_QPA_PLATFORM, null where unset
    // Without the program name, which the loop puts in front.
    std::vector<const char*> arguments;
    // Qt tries the names of such a list from left to right, so with "xcb;wayland" Wayland is the
    // fallback.
    const char* chosen;  // null: Qt's own choice stands
};

TEST(PlatformChoiceTest, PrefersX11WhereThereIsAnXDisplayAndTheUserChoseNone) {
    const Case cases[] = {
        {"an X display", ":0", nullptr, {}, "xcb;wayland"},
        {"XWayland beside Wayland", ":1", nullptr, {"-style", "fusion"}, "xcb;wayland"},
        {"an empty QT_QPA_PLATFORM, which Qt ignores", ":0", "", {}, "xcb;wayland"},
        {"no X display: Wayland natively", nullptr, nullptr, {}, nullptr},
        {"an empty DISPLAY", "", nullptr, {}, nullptr},
        {"QT_QPA_PLATFORM chosen", ":0", "wayland", {}, nullptr},
        {"QT_QPA_PLATFORM chosen, no X display", nullptr, "offscreen", {}, nullptr},
        {"-platform NAME", ":0", nullptr, {"-platform", "wayland"}, nullptr},
        {"-platform=NAME", ":0", nullptr, {"-platform=wayland"}, nullptr},
        {"--platform NAME, which Qt reads as -platform", ":0", nullptr, {"--platform", "wayland"}, nullptr},
        {"-platform after other options", ":0", nullptr, {"-style", "fusion", "-platform", "offscreen"}, nullptr},
        {"an option that only begins like it", ":0", nullptr, {"-platformtheme", "gtk3"}, "xcb;wayland"},
    };
    for (const Case& c : cases) {
        // The name takes index 0, so {"-style", "fusion"} arrives with a count of 3. No null
        // pointer ends the array, unlike main's argv: the count alone bounds it.
        std::vector<const char*> argv{"quantivo"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        const char* chosen =
            app::PreferredPlatform(c.display, c.qpaPlatform, static_cast<int>(argv.size()), argv.data());
        // A std::string must not be built from null, so both sides turn it into "(none)"; strings
        // also compare by text, not by address.
        EXPECT_EQ(std::string(chosen != nullptr ? chosen : "(none)"), std::string(c.chosen != nullptr ? c.chosen : "(none)"))
            << c.what;
    }
}

TEST(PlatformChoiceTest, TheProgramNameIsNoOption) {
    // argv[0] is the program, whatever it is called.
    const char* argv[] = {"-platform"};
    // With a count of 1, a scan that began at index 0 would take the name for the user's choice
    // and return null.
    EXPECT_STREQ(app::PreferredPlatform(":0", nullptr, 1, argv), "xcb;wayland");
}

}  // namespace
