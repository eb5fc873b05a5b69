#include "tests/cli/io/fault_run.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string_view>
#include <thread>

extern char** environ;

namespace {

void Check(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(what);
}

// The input parts as blocks of about 64 KiB (a part repeated many times
// goes in blocks of many repetitions).
class InputFeed {
public:
    explicit InputFeed(const std::vector<InputPart>& parts) : parts_(parts) { StartPart(); }

    bool Done() const { return part_ == parts_.size(); }
    // The output lines to wait for before the pending bytes are written.
    std::size_t AwaitLines() const { return parts_[part_].awaitLines; }
    std::string_view Pending() const { return std::string_view(block_).substr(offset_); }

    void Consume(std::size_t size) {
        offset_ += size;
        if (offset_ < block_.size()) return;
        if (left_ != kForever) left_ -= repeats_;
        if (left_ == 0 || parts_[part_].text.empty()) {
            ++part_;
            StartPart();
        } else {
            Fill();
        }
    }

private:
    void StartPart() {
        if (Done()) return;
        left_ = parts_[part_].times;
        Fill();
    }
    void Fill() {
        const std::string& text = parts_[part_].text;
        repeats_ = std::min<std::uint64_t>(left_, std::max<std::size_t>(1, (std::size_t{1} << 16) / std::max<std::size_t>(text.size(), 1)));
        block_.clear();
        for (std::uint64_t i = 0; i < repeats_; ++i) block_ += text;
        offset_ = 0;
    }

    const std::vector<InputPart>& parts_;
    std::size_t part_ = 0;
    std::uint64_t left_ = 0;
    std::uint64_t repeats_ = 0;
    std::string block_;
    std::size_t offset_ = 0;
};

// A new file in the temporary folder holding `file.before`, open for
// writing behind it; its path in `path`.
int OpenOutputFile(const OutputFile& file, std::string& path) {
    const char* folder = std::getenv("TMPDIR");
    std::string name = std::string(folder != nullptr && *folder != '\0' ? folder : "/tmp") + "/fault_run_XXXXXX";
    const int created = mkstemp(name.data());
    Check(created >= 0, "mkstemp");
    path = name;
    Check(write(created, file.before.data(), file.before.size()) == static_cast<ssize_t>(file.before.size()), "write");
    close(created);
    const int fd = open(name.c_str(), O_WRONLY | O_CLOEXEC | (file.append ? O_APPEND : 0));
    Check(fd >= 0, "open");
    if (!file.append) lseek(fd, static_cast<off_t>(file.before.size()), SEEK_SET);
    return fd;
}

std::string ReadWhole(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void CloseFd(int& fd) {
    if (fd >= 0) close(fd);
    fd = -1;
}

// The first line of /proc/PID/NAME beginning with `key`, "" if none.
std::string ProcLine(pid_t pid, const char* name, std::string_view key = "") {
    std::ifstream file("/proc/" + std::to_string(pid) + "/" + name);
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with(key)) return line;
    }
    return "";
}

// Asleep in writev (its x86-64 number, 20): the program waits to write.
bool WaitsToWrite(pid_t pid) {
    const std::string stat = ProcLine(pid, "stat");
    const std::size_t state = stat.rfind(") ");
    return state != std::string::npos && stat.compare(state + 2, 1, "S") == 0 && ProcLine(pid, "syscall").starts_with("20 ");
}

// The signal is no longer pending for the program: its handler has it.
bool SignalTaken(pid_t pid, int signal) {
    const auto pending = [&](const char* key) {
        const std::string line = ProcLine(pid, "status", key);
        return line.empty() || (std::stoull(line.substr(line.find(':') + 1), nullptr, 16) >> (signal - 1) & 1) != 0;
    };
    return !pending("SigPnd:") && !pending("ShdPnd:");
}

// Polls `done` until it holds or the deadline passes.
template <typename Done>
void AwaitUntil(std::chrono::steady_clock::time_point deadline, Done done) {
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

}  // namespace

FaultRun RunWithFaults(const std::string& program, const FaultSetting& setting, int deadlineSeconds) {
    // The test writes on after the program has gone; so does a program
    // that ignores it.
    std::signal(SIGPIPE, SIG_IGN);
    int in[2], out[2] = {-1, -1}, err[2];
    Check(pipe2(in, O_CLOEXEC) == 0 && pipe2(err, O_CLOEXEC) == 0, "pipe");
    if (setting.output == FaultOutput::Pipe) Check(pipe2(out, O_CLOEXEC) == 0, "pipe");
    int outputFile = -1;
    std::string outputPath;
    if (setting.output == FaultOutput::File) {
        outputFile = OpenOutputFile(setting.file, outputPath);
    } else if (setting.output == FaultOutput::DevFull) {
        outputFile = open("/dev/full", O_WRONLY | O_CLOEXEC);
        Check(outputFile >= 0, "open /dev/full");
    }

    std::vector<std::string> line = {program};
    line.insert(line.end(), setting.args.begin(), setting.args.end());
    std::vector<char*> argv;
    for (const std::string& arg : line) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    const pid_t pid = fork();
    Check(pid >= 0, "fork");
    if (pid == 0) {
        // Only async-signal-safe calls from here to the exec.
        dup2(in[0], 0);
        if (setting.output == FaultOutput::Pipe) dup2(out[1], 1);
        if (outputFile >= 0) dup2(outputFile, 1);
        if (setting.output == FaultOutput::Closed) close(1);
        dup2(err[1], 2);
        // The signals as a shell would leave them to a program it starts.
        for (const int signal : {SIGTERM, SIGINT, SIGHUP}) std::signal(signal, SIG_DFL);
        std::signal(SIGPIPE, setting.ignoreSigpipe ? SIG_IGN : SIG_DFL);
        std::signal(SIGXFSZ, setting.ignoreSigxfsz ? SIG_IGN : SIG_DFL);
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        const auto limit = [](int resource, rlim_t value) {
            const rlimit bound = {value, value};
            if (value != 0 && setrlimit(resource, &bound) != 0) _exit(126);
        };
        limit(RLIMIT_AS, static_cast<rlim_t>(setting.addressSpaceKiB) * 1024);
        limit(RLIMIT_FSIZE, static_cast<rlim_t>(setting.fileSizeBytes));
        execve(argv[0], argv.data(), environ);
        _exit(127);
    }
    close(in[0]);
    if (out[1] >= 0) close(out[1]);
    if (outputFile >= 0) close(outputFile);
    close(err[1]);

    FaultRun run;
    InputFeed feed(setting.input);
    int inFd = in[1], outFd = out[0], errFd = err[0];
    int stalledOutFd = -1;  // the output nobody reads once the reader stalls
    fcntl(inFd, F_SETFL, O_NONBLOCK);
    std::size_t lines = 0;
    bool eventDone = !setting.event.has_value();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(deadlineSeconds);
    char chunk[65536];
    // Writes what the input pipe takes of the pending input, without waiting.
    const auto feedWhatFits = [&] {
        const std::string_view pending = feed.Pending();
        const ssize_t n = write(inFd, pending.data(), pending.size());
        if (n > 0) feed.Consume(static_cast<std::size_t>(n));
        if (n < 0 && errno != EAGAIN) CloseFd(inFd);  // the program reads no more
    };
    // The next block of input once the one before is written, where its
    // turn has come.
    const auto nextBlock = [&] {
        while (!feed.Done() && lines >= feed.AwaitLines() && feed.Pending().empty()) feed.Consume(0);
    };
    while (outFd >= 0 || errFd >= 0) {
        if (!eventDone && run.out.size() >= setting.event->afterBytes) {
            eventDone = true;
            if (setting.event->readerStalls) {
                stalledOutFd = outFd;
                outFd = -1;
                // Fed on meanwhile, so that the program fills its output
                // pipe however large it has made it, and then waits on it.
                AwaitUntil(deadline, [&] {
                    nextBlock();
                    if (inFd >= 0 && !feed.Done() && lines >= feed.AwaitLines()) feedWhatFits();
                    return WaitsToWrite(pid);
                });
                kill(pid, setting.event->signal);
                AwaitUntil(deadline, [&] { return SignalTaken(pid, setting.event->signal); });
                kill(pid, setting.event->signal);
            } else if (setting.event->signal != 0) {
                kill(pid, setting.event->signal);
            } else {
                CloseFd(outFd);
            }
        }
        nextBlock();
        if (feed.Done()) CloseFd(inFd);
        const bool feeding = inFd >= 0 && lines >= feed.AwaitLines();

        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            kill(pid, SIGKILL);
            run.timedOut = true;
            break;
        }
        pollfd fds[3] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}, {feeding ? inFd : -1, POLLOUT, 0}};
        if (poll(fds, 3, static_cast<int>(left.count())) < 0 && errno != EINTR) break;
        if (fds[2].revents != 0) feedWhatFits();
        for (int i = 0; i < 2; ++i) {
            if (fds[i].revents == 0) continue;
            int& fd = i == 0 ? outFd : errFd;
            const ssize_t n = read(fd, chunk, sizeof chunk);
            if (n <= 0) {
                CloseFd(fd);
                continue;
            }
            const std::string_view got(chunk, static_cast<std::size_t>(n));
            if (i == 0) lines += static_cast<std::size_t>(std::count(got.begin(), got.end(), '\n'));
            (i == 0 ? run.out : run.err).append(got);
        }
    }
    CloseFd(inFd);
    // What the stalled reader left unread, once the program has gone.
    for (ssize_t n; stalledOutFd >= 0 && !run.timedOut && (n = read(stalledOutFd, chunk, sizeof chunk)) > 0;) {
        run.out.append(chunk, static_cast<std::size_t>(n));
    }
    CloseFd(stalledOutFd);
    CloseFd(outFd);
    CloseFd(errFd);
    int status = 0;
    waitpid(pid, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (!outputPath.empty()) {
        run.out = ReadWhole(outputPath);
        unlink(outputPath.c_str());
    }
    return run;
}
