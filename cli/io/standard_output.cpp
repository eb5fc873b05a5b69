#include "cli/io/standard_output.h"

#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "cli/exit_status.h"

namespace quantivo::cli {
namespace {

int firstError = 0;  // the errno of the first failed write, 0 while none failed

void Send(std::string_view text) {
    if (firstError != 0) return;
    errno = 0;
    if (!StandardOutputSink().Write(std::span(&text, 1))) firstError = errno != 0 ? errno : EIO;
}

}  // namespace

FdSink& StandardOutputSink() {
    static FdSink sink(STDOUT_FILENO);
    return sink;
}

void Print(std::string_view text) { Send(text); }

void PrintFormatted(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    std::va_list again;
    va_copy(again, arguments);
    char text[512];
    const int length = std::vsnprintf(text, sizeof text, format, arguments);
    if (length < 0) {
        if (firstError == 0) firstError = EINVAL;
    } else if (static_cast<std::size_t>(length) < sizeof text) {
        Send({text, static_cast<std::size_t>(length)});
    } else {
        std::string longer(static_cast<std::size_t>(length) + 1, '\0');
        std::vsnprintf(longer.data(), longer.size(), format, again);
        Send({longer.data(), static_cast<std::size_t>(length)});
    }
    va_end(again);
    va_end(arguments);
}

int FinishOutput(int status) {
    errno = 0;
    if (close(STDOUT_FILENO) != 0 && firstError == 0 && (errno != EBADF || StandardOutputSink().Used())) {
        firstError = errno != 0 ? errno : EIO;
    }
    if (firstError == 0) return status;
    if (status != kExitIoError) std::fprintf(stderr, "quantivo-convert: write error: %s\n", std::strerror(firstError));
    return kExitIoError;
}

}  // namespace quantivo::cli
