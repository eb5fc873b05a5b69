// Which display the accessibility bus is read from: the one Qt's xcb
// platform will connect to, as its command-line options name it.

#include "desktop/x11/display_accessibility_bus.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

const char* Display(std::initializer_list<const char*> arguments) {
    std::vector<const char*> argv = {"quantivo"};
    argv.insert(argv.end(), arguments);
    return quantivo::DisplayInArguments(static_cast<int>(argv.size()), argv.data());
}

TEST(DisplayInArguments, TheDisplayQtConnectsTo) {
    struct Case {
        std::initializer_list<const char*> arguments;
        const char* expected;  // null: DISPLAY's
    };
    const Case cases[] = {
        {{}, nullptr},
        {{"-display", ":1"}, ":1"},
        {{"--display", ":1"}, ":1"},
        {{"-display", ":1", "-display", ":2"}, ":2"},
        {{"-display"}, nullptr},                          // no value: Qt ignores it
        {{"-name", "-display", "-display", ":3"}, ":3"},  // the first -display is the name
        {{"-visual", "-display"}, nullptr},
        {{"-display", "-name", ":4"}, "-name"},
        {{"-displays", ":1", "display", ":2", "---display", ":3"}, nullptr},
        {{"-display=:1"}, nullptr},
    };
    for (const Case& c : cases) {
        const char* display = Display(c.arguments);
        if (c.expected == nullptr) {
            EXPECT_EQ(display, nullptr) << (c.arguments.size() > 0 ? *c.arguments.begin() : "no arguments");
        } else {
            EXPECT_STREQ(display, c.expected);
        }
    }
}

}  // namespace
