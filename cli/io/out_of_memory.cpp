#include "cli/io/out_of_memory.h"

#include <unistd.h>

#include <new>
#include <string_view>

#include "cli/exit_status.h"

namespace quantivo::cli {
namespace {

void OnOutOfMemory() {
    // No allocation, no stdio: nothing here may need memory.
    constexpr std::string_view kMessage = "quantivo-convert: out of memory\n";
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, kMessage.data(), kMessage.size());
    _exit(kExitIoError);
}

}  // namespace

void EndProgramWhenMemoryRunsOut() { std::set_new_handler(OnOutOfMemory); }

void LetAllocationsFail() { std::set_new_handler(nullptr); }

}  // namespace quantivo::cli
