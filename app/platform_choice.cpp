#include "app/platform_choice.h"

#include <string_view>

namespace app {
namespace {

bool IsSet(const char* variable) { return variable != nullptr && *variable != '\0'; }

// Qt reads -platform NAME, and takes --platform for -platform.
bool NamesPlatform(std::string_view argument) {
    if (argument.starts_with("--")) argument.remove_prefix(1);
    return argument == "-platform" || argument.starts_with("-platform=");
}

}  // namespace

const char* PreferredPlatform(const char* display, const char* qpaPlatform, int argc, const char* const* argv) {
    if (!IsSet(display) || IsSet(qpaPlatform)) return nullptr;
    for (int i = 1; i < argc; ++i) {
        if (NamesPlatform(argv[i])) return nullptr;
    }
    return "xcb;wayland";
}

}  // namespace app
