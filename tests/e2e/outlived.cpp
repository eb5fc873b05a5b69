// outlived COMMAND [ARG...]: runs the command as a child subreaper, so that
// every process it starts and leaves behind, however it daemonises, comes
// back to this one. When the command has ended, names each such process
// still running on standard error, ends it, and fails. Otherwise exits
// with the command's status.

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "testing/child_processes.h"

namespace {

std::string CommandLine(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/cmdline");
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    for (char& c : text) if (c == '\0') c = ' ';
    return text;
}

void ReapEnded() {
    while (waitpid(-1, nullptr, WNOHANG) > 0) {
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: outlived COMMAND [ARG...]\n");
        return 2;
    }
    if (prctl(PR_SET_CHILD_SUBREAPER, 1) != 0) {
        std::perror("outlived: PR_SET_CHILD_SUBREAPER");
        return 2;
    }
    const pid_t command = fork();
    if (command == 0) {
        execvp(argv[1], argv + 1);
        std::perror("outlived: exec");
        _exit(127);
    }
    int status = 0;
    while (waitpid(command, &status, 0) < 0 && errno == EINTR) {
    }
    ReapEnded();

    const std::vector<pid_t> left = ChildProcesses();
    for (const pid_t pid : left) {
        std::fprintf(stderr, "outlived: process %d still runs after the command ended: %s\n", static_cast<int>(pid),
                     CommandLine(pid).c_str());
        kill(pid, SIGKILL);
    }
    for (std::size_t i = 0; i < left.size(); ++i) wait(nullptr);
    if (!left.empty()) return 1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
