#pragma once

#include <string>
#include <vector>

// Runs a program with the given arguments and standard input, the
// environment as it is, and returns what it wrote and how it ended.
struct ProgramRun {
    std::string out;
    std::string err;
    int exitCode = -1;
};

// Where the program's standard output goes: a pipe the run collects, the
// always-full /dev/full, or nowhere (descriptor 1 closed).
enum class OutputTarget { Pipe, Full, Closed };

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                      const std::string& input = "", OutputTarget target = OutputTarget::Pipe);
