#pragma once

// The processes whose parent is this one, as /proc lists them: those it
// started and, for a subreaper, those orphaned below it. For the test and
// benchmark tools that must leave nothing behind.

#include <sys/types.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

inline std::vector<pid_t> ChildProcesses() {
    std::vector<pid_t> children;
    const long self = static_cast<long>(getpid());
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", ignored)) {
        const std::string name = entry.path().filename().string();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line)) continue;
        // pid (comm) state ppid ...: the command may hold blanks and brackets.
        const std::size_t close = line.rfind(')');
        if (close == std::string::npos) continue;
        char state = 0;
        long ppid = 0;
        if (std::sscanf(line.c_str() + close + 1, " %c %ld", &state, &ppid) == 2 && ppid == self) {
            children.push_back(static_cast<pid_t>(std::stol(name)));
        }
    }
    return children;
}
