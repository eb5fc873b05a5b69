#pragma once

#include <csignal>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A run of a program where its surroundings fail or change under it: its
// output full or gone, signals, memory limits, input that trickles in.

// What the program's standard output is.
enum class FaultOutput { Pipe, DevFull, Closed, File };

// A regular file as standard output, as a shell's redirection leaves it:
// holding `before` already, the program writing behind it, with O_APPEND
// (>>) or at the offset where `before` ends (as after an earlier command
// of a group redirected with >).
struct OutputFile {
    std::string before = "";
    bool append = false;
};

// Part of the standard input, written after the ones before it; after the
// last the input is closed.
struct InputPart {
    std::string text = "";
    std::uint64_t times = 1;  // kForever: until the program stops reading
    // Before it is written, wait until the output holds this many lines.
    std::size_t awaitLines = 0;
};
inline constexpr std::uint64_t kForever = UINT64_MAX;

// Done once the output read holds at least `afterBytes` bytes.
struct FaultEvent {
    std::size_t afterBytes = 0;
    int signal = 0;  // sent to the program; 0: the output's reader goes away instead
    // The output's reader stops reading instead, and once the program waits
    // to write, the signal is sent twice, the second after the first was
    // taken: a user who asks again.
    bool readerStalls = false;
};

struct FaultSetting {
    std::vector<std::string> args = {};
    std::vector<InputPart> input = {};
    FaultOutput output = FaultOutput::Pipe;
    std::optional<FaultEvent> event = std::nullopt;
    bool ignoreSigpipe = false;
    bool ignoreSigxfsz = false;
    // Limits set with setrlimit in the program's process; 0: none.
    std::size_t addressSpaceKiB = 0;  // RLIMIT_AS, as `ulimit -v`
    std::size_t fileSizeBytes = 0;    // RLIMIT_FSIZE, as `ulimit -f` but in bytes
    OutputFile file = {};             // with FaultOutput::File
};

struct FaultRun {
    std::string out;  // what was read from a piped output, or the whole output file
    std::string err;
    int exitCode = -1;  // 128 + the signal when a signal ended it
    bool timedOut = false;  // killed after the deadline: it hung
};

// Runs `program` in `setting`; a run that has not ended after
// `deadlineSeconds` is killed and reported as timed out.
FaultRun RunWithFaults(const std::string& program, const FaultSetting& setting, int deadlineSeconds = 30);
