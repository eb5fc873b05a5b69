#pragma once

#include <span>
#include <string_view>

namespace quantivo::cli {

// The hidden `--complete WORD...` mode behind the shell completions: the
// words are the command line after the program's name, the last one the
// word being completed (possibly empty). Prints, one per line, the options,
// categories or units that may stand there and begin with it (ignoring
// ASCII case), unquoted (the shell quotes them), each followed by a tab and
// what it stands for: an option's purpose, "category", or the category and
// unit that a name means. The names come from the catalogue and its
// aliases, so the completions never fall behind.
void PrintCompletions(std::span<const std::string_view> words);

}  // namespace quantivo::cli
