#include "cli/standard_output.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "cli/exit_status.h"

namespace quantivo::cli {
namespace {

int firstError = 0;  // the errno of the first failed write, 0 while none failed

void Remember(bool failed) {
    if (failed && firstError == 0) firstError = errno != 0 ? errno : EIO;
}

}  // namespace

void Print(std::string_view text) {
    errno = 0;
    Remember(std::fwrite(text.data(), 1, text.size(), stdout) != text.size());
}

void PrintFormatted(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    errno = 0;
    Remember(std::vfprintf(stdout, format, arguments) < 0);
    va_end(arguments);
}

int FinishOutput(int status) {
    errno = 0;
    Remember(std::fflush(stdout) != 0);
    errno = 0;
    Remember(std::fclose(stdout) != 0);
    if (firstError == 0) return status;
    if (status != kExitIoError) std::fprintf(stderr, "quantivo-convert: write error: %s\n", std::strerror(firstError));
    return kExitIoError;
}

}  // namespace quantivo::cli
