#include "cli/batch.h"

#include <array>
#include <vector>

#include "cli/unit_lookup.h"
#include "core/convert.h"
#include "core/errors.h"

namespace quantivo::cli {
namespace {

constexpr std::size_t kReadChunk = 1 << 16;
constexpr std::size_t kFlushThreshold = 1 << 16;

std::string_view OutcomeName(ConvertOutcome::Kind kind) {
    switch (kind) {
        case ConvertOutcome::Kind::EmptyText:
            return "EmptyText";
        case ConvertOutcome::Kind::BadNumber:
            return "BadNumber";
        case ConvertOutcome::Kind::NoCell:
            return "NoCell";
        case ConvertOutcome::Kind::Converted:
            return "Converted";
    }
    return "Error";
}

void AppendError(std::string& out, std::string_view reason) {
    out.append("Error\t").append(reason).push_back('\n');
}

bool Flush(std::string& pending, std::FILE* out) {
    const bool written = std::fwrite(pending.data(), 1, pending.size(), out) == pending.size();
    pending.clear();
    return written;
}

}  // namespace

void ConvertBatchLine(std::string_view line, std::string& out) {
    static constexpr std::array<std::string_view, 3> kFieldNames = {"category", "from", "to"};
    std::array<int, 3> indices{};
    for (std::size_t field = 0; field < indices.size(); ++field) {
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) return AppendError(out, "expected CATEGORY<TAB>FROM<TAB>TO<TAB>TEXT");
        const std::optional<int> index = ParseIndex(line.substr(0, tab));
        if (!index) {
            out.append("Error\t").append(kFieldNames[field]).append(" index is not an integer\n");
            return;
        }
        indices[field] = *index;
        line.remove_prefix(tab + 1);
    }

    try {
        const ConvertOutcome outcome = ConvertText(indices[0], indices[1], indices[2], line);
        out.append(OutcomeName(outcome.kind));
        if (outcome.kind == ConvertOutcome::Kind::Converted) out.append("\t").append(outcome.text);
        out.push_back('\n');
    } catch (const EOverflow&) {
        out.append("EOverflow\n");
    }
}

bool RunBatch(std::FILE* in, std::FILE* out) {
    std::vector<char> buffer;
    std::string pending;
    pending.reserve(kFlushThreshold * 2);
    std::size_t lineStart = 0;
    bool ok = true;

    for (;;) {
        // Keep the unfinished line, then read the next chunk behind it.
        buffer.erase(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(lineStart));
        lineStart = 0;
        const std::size_t kept = buffer.size();
        buffer.resize(kept + kReadChunk);
        const std::size_t got = std::fread(buffer.data() + kept, 1, kReadChunk, in);
        buffer.resize(kept + got);
        const bool atEnd = got == 0;

        const std::string_view data(buffer.data(), buffer.size());
        // The kept bytes hold no line feed: search only the new ones, so a
        // line longer than many chunks is still scanned once.
        std::size_t lineEnd;
        std::size_t searchFrom = kept;
        while ((lineEnd = data.find('\n', searchFrom)) != std::string_view::npos) {
            std::string_view line = data.substr(lineStart, lineEnd - lineStart);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            ConvertBatchLine(line, pending);
            lineStart = lineEnd + 1;
            searchFrom = lineStart;
            if (pending.size() >= kFlushThreshold) ok = Flush(pending, out) && ok;
        }
        if (atEnd) {
            // A last line without its line feed; a carriage return ends a
            // line only right before a line feed, so here it is text.
            if (lineStart < data.size()) ConvertBatchLine(data.substr(lineStart), pending);
            break;
        }
    }
    if (std::ferror(in)) ok = false;
    ok = Flush(pending, out) && ok;
    return std::fflush(out) == 0 && ok;
}

}  // namespace quantivo::cli
