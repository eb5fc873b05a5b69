// outlived COMMAND [ARG...]: runs the command as a child subreaper, so that
// every process it starts and leaves behind, however it daemonises, comes
// back to this one. When the command has ended, names each such process
// still running on standard error, ends it, and fails. Otherwise exits
// with the command's status.

#include <dirent.h>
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

namespace {

// The processes whose parent is this one, as /proc lists them.
std::vector<pid_t> Children() {
    std::vector<pid_t> children;
    DIR* proc = opendir("/proc");
    if (proc == nullptr) return children;
    while (const dirent* entry = readdir(proc)) {
        const pid_t pid = static_cast<pid_t>(std::atoi(entry->d_name));
        if (pid <= 0) continue;
        std::ifstream stat("/proc/" + std::string(entry->d_name) + "/stat");
        std::string line;
        if (!std::getline(stat, line)) continue;
        // pid (comm) state ppid ...: the name may hold blanks and parentheses.
        const std::size_t close = line.rfind(')');
        if (close == std::string::npos) continue;
        char state = 0;
        int parent = 0;
        if (std::sscanf(line.c_str() + close + 1, " %c %d", &state, &parent) == 2 && parent == getpid()) {
            children.push_back(pid);
        }
    }
    closedir(proc);
    return children;
}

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

    const std::vector<pid_t> left = Children();
    for (const pid_t pid : left) {
        std::fprintf(stderr, "outlived: process %d still runs after the command ended: %s\n", static_cast<int>(pid),
                     CommandLine(pid).c_str());
        kill(pid, SIGKILL);
    }
    for (std::size_t i = 0; i < left.size(); ++i) wait(nullptr);
    if (!left.empty()) return 1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
