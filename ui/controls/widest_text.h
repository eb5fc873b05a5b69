#pragma once

#include <QFont>
#include <span>
#include <string_view>

namespace toolkit {

// The width in pixels that the widest of `texts` (Latin-1) takes in
// `font`, as QFontMetrics::horizontalAdvance gives it; 0 for none.
int WidestLatin1TextWidth(const QFont& font, std::span<const std::string_view> texts);

}  // namespace toolkit
