#include "cli/io/string_stream.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace quantivo::cli {

std::ptrdiff_t StringSource::Read(char* data, std::size_t size) {
    std::size_t piece = std::min(size, text_.size());
    if (!pieceSizes_.empty()) piece = std::min(piece, pieceSizes_[reads_++ % pieceSizes_.size()]);
    std::memcpy(data, text_.data(), piece);
    text_.remove_prefix(piece);
    return static_cast<std::ptrdiff_t>(piece);
}

bool StringSource::Ready() { return (readyBits_ >> (readyCalls_++ % 64) & 1) != 0; }

bool StringSink::Write(std::span<const std::string_view> pieces) {
    if (++writes_ == failingWrite_) {
        errno = EIO;
        return false;
    }
    std::string_view last;
    for (const std::string_view piece : pieces) {
        text_ += piece;
        if (!piece.empty()) last = piece;
    }
    wholeLines_ = wholeLines_ && !last.empty() && last.back() == '\n';
    return true;
}

}  // namespace quantivo::cli
