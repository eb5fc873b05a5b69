#include "ui/accessibility/text_boundaries.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace toolkit {
namespace {

QTextBoundaryFinder::BoundaryType FinderType(TextUnit unit) {
    switch (unit) {
    case TextUnit::Word:
        return QTextBoundaryFinder::Word;
    case TextUnit::Sentence:
        return QTextBoundaryFinder::Sentence;
    default:
        return QTextBoundaryFinder::Grapheme;
    }
}

bool IsPrintableAscii(char16_t c) { return c >= u' ' && c < 0x7f; }

// Qt segments the scripts named here by rules of their own (syllables, a
// Thai dictionary) over each run of the script, and a run takes in the
// blanks, digits and signs next to it, however many: in a text holding
// any of them, a boundary may depend on a character far away.
bool IsSegmentedByScript(char32_t c) {
    switch (QChar::script(c)) {
    case QChar::Script_Devanagari:
    case QChar::Script_Bengali:
    case QChar::Script_Gurmukhi:
    case QChar::Script_Gujarati:
    case QChar::Script_Oriya:
    case QChar::Script_Tamil:
    case QChar::Script_Telugu:
    case QChar::Script_Kannada:
    case QChar::Script_Malayalam:
    case QChar::Script_Sinhala:
    case QChar::Script_Thai:
    case QChar::Script_Tibetan:
    case QChar::Script_Myanmar:
    case QChar::Script_Khmer:
        return true;
    default:
        return false;
    }
}

}  // namespace

// Skips ASCII a block at a time.
bool IsSegmentedLocally(QStringView text) {
    constexpr qsizetype kBlock = 1024;
    const char16_t* units = text.utf16();
    for (qsizetype from = 0; from < text.size(); from += kBlock) {
        const qsizetype to = std::min(text.size(), from + kBlock);
        char16_t any = 0;
        for (qsizetype i = from; i < to; ++i) any |= units[i];
        if (any < 0x80) continue;
        for (qsizetype i = from; i < to; ++i) {
            char32_t c = units[i];
            if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(units[i + 1]))
                c = QChar::surrogateToUcs4(units[i], units[i + 1]);
            if (c >= 0x80 && IsSegmentedByScript(c)) return false;
        }
    }
    return true;
}

namespace {

// The text and the unit asked for, and whether it may be segmented in
// parts.
struct Segmenting {
    QStringView text;
    TextUnit unit;
    bool inParts;
};

// Whether Qt's rules for the unit, run on the text from `cut` on (or up to
// `cut`), find the boundaries after (before) `cut` that they find in the
// whole text. Their decisions look at the characters around a position and
// carry a state along the text (a pair of regional indicators, a run of
// combining marks, an abbreviation's full stop), so a cut is clean only
// where that state starts afresh whatever came before and no decision on
// one side looks across:
// - characters: between two printable ASCII characters, or after a blank
//   and before a plain character (below), always a boundary;
// - words: after a blank and before a plain character, always a boundary
//   that ends no word;
// - sentences: after a line feed, which ends a paragraph.
// A plain character is printable ASCII other than a blank, or an Arabic
// or Hebrew letter: none joins what comes before it, nor looks back.
bool IsCleanCut(const Segmenting& s, qsizetype cut) {
    const QStringView text = s.text;
    if (cut <= 0 || cut >= text.size()) return true;
    if (!s.inParts) return false;
    const char16_t before = text[cut - 1].unicode();
    const char16_t after = text[cut].unicode();
    const bool plainAfter = (after != u' ' && IsPrintableAscii(after)) || (after >= 0x0621 && after <= 0x064a) ||
                            (after >= 0x05d0 && after <= 0x05ea);
    switch (s.unit) {
    case TextUnit::Character:
        return (IsPrintableAscii(before) && IsPrintableAscii(after)) || (before == u' ' && plainAfter);
    case TextUnit::Word:
        return before == u' ' && plainAfter;
    default:
        return before == u'\n';
    }
}

qsizetype CleanCutAtOrBefore(const Segmenting& s, qsizetype from) {
    if (!s.inParts) return 0;
    from = std::clamp<qsizetype>(from, 0, s.text.size());
    while (!IsCleanCut(s, from)) --from;
    return from;
}

qsizetype CleanCutAtOrAfter(const Segmenting& s, qsizetype from) {
    if (!s.inParts) return s.text.size();
    from = std::clamp<qsizetype>(from, 0, s.text.size());
    while (!IsCleanCut(s, from)) ++from;
    return from;
}

bool AtItemBoundary(const QTextBoundaryFinder& finder) {
    return finder.boundaryReasons() & (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem);
}

// How far from the offset the first look reaches; each further look reaches
// twice as far, and past the cut where the last one ended.
constexpr qsizetype kFirstReach = 64;

// The last item boundary at or before `offset`, or -1.
qsizetype ItemBoundaryAtOrBefore(const Segmenting& s, qsizetype offset) {
    const qsizetype end = CleanCutAtOrAfter(s, offset + 1);
    qsizetype begin = offset + 1;
    for (qsizetype reach = kFirstReach;; reach *= 2) {
        begin = CleanCutAtOrBefore(s, std::min(offset - reach, begin - 1));
        QTextBoundaryFinder finder(FinderType(s.unit), s.text.sliced(begin, end - begin));
        finder.setPosition(offset - begin);
        for (qsizetype at = offset - begin; at >= 0; at = finder.toPreviousBoundary()) {
            if (at == 0 && begin > 0) break;  // the cut, not the text's start
            if (AtItemBoundary(finder)) return begin + at;
        }
        if (begin == 0) return -1;
    }
}

// The first item boundary after `offset`, or -1.
qsizetype ItemBoundaryAfter(const Segmenting& s, qsizetype offset) {
    const qsizetype begin = CleanCutAtOrBefore(s, offset);
    qsizetype end = offset;
    for (qsizetype reach = kFirstReach;; reach *= 2) {
        end = CleanCutAtOrAfter(s, std::max(offset + reach, end + 1));
        QTextBoundaryFinder finder(FinderType(s.unit), s.text.sliced(begin, end - begin));
        finder.setPosition(offset - begin);
        for (qsizetype at = finder.toNextBoundary(); at >= 0; at = finder.toNextBoundary()) {
            if (begin + at == end && end < s.text.size()) break;  // the cut, not the text's end
            if (AtItemBoundary(finder)) return begin + at;
        }
        if (end == s.text.size()) return -1;
    }
}

// Lines end with a line feed, which belongs to them. `which` is -1 for the
// line before the one at `offset`, 0 for that line, 1 for the one after.
TextPiece Line(QStringView text, qsizetype offset, int which) {
    const qsizetype length = text.size();
    if (which > 0) {
        offset = text.indexOf(u'\n', std::min(offset, length - 1));
        if (offset < 0) return {};  // nothing after the last line
        ++offset;
    } else if (which < 0) {
        offset = text.lastIndexOf(u'\n', std::max<qsizetype>(offset - 1, 0));
        if (offset < 0) return {};  // nothing before the first line
    }
    const qsizetype start = offset > 0 ? text.lastIndexOf(u'\n', offset - 1) + 1 : 0;
    qsizetype end = text.indexOf(u'\n', std::min(offset, length - 1)) + 1;
    if (end <= 0) end = length;
    return {start, end};
}

}  // namespace

TextPiece TextAt(QStringView text, qsizetype offset, TextUnit unit) {
    return TextAt(text, offset, unit, IsSegmentedLocally(text));
}

TextPiece TextAt(QStringView text, qsizetype offset, TextUnit unit, bool segmentedLocally) {
    const qsizetype length = text.size();
    if (length == 0 || offset < 0 || offset > length) return {};
    if (unit == TextUnit::Whole) return {0, length};
    if (unit == TextUnit::Line) return Line(text, offset, 0);
    if (unit == TextUnit::Character && offset == length) return {};
    const Segmenting s{text, unit, segmentedLocally};
    const qsizetype start = std::max<qsizetype>(ItemBoundaryAtOrBefore(s, offset), 0);
    const qsizetype end = start < length ? ItemBoundaryAfter(s, start) : -1;
    return {start, end < 0 ? length : end};
}

TextPiece TextBefore(QStringView text, qsizetype offset, TextUnit unit) {
    return TextBefore(text, offset, unit, IsSegmentedLocally(text));
}

TextPiece TextBefore(QStringView text, qsizetype offset, TextUnit unit, bool segmentedLocally) {
    const qsizetype length = text.size();
    if (length == 0 || offset <= 0 || offset > length || unit == TextUnit::Whole) return {};
    if (unit == TextUnit::Line) return Line(text, offset, -1);
    const Segmenting s{text, unit, segmentedLocally};
    const qsizetype end = ItemBoundaryAtOrBefore(s, offset);
    if (end <= 0) return {};
    return {std::max<qsizetype>(ItemBoundaryAtOrBefore(s, end - 1), 0), end};
}

TextPiece TextAfter(QStringView text, qsizetype offset, TextUnit unit) {
    return TextAfter(text, offset, unit, IsSegmentedLocally(text));
}

TextPiece TextAfter(QStringView text, qsizetype offset, TextUnit unit, bool segmentedLocally) {
    const qsizetype length = text.size();
    if (length == 0 || offset < 0 || offset >= length || unit == TextUnit::Whole) return {};
    if (unit == TextUnit::Line) return Line(text, offset, 1);
    const Segmenting s{text, unit, segmentedLocally};
    const qsizetype start = ItemBoundaryAfter(s, offset);
    if (start < 0 || start == length) return {};
    const qsizetype end = ItemBoundaryAfter(s, start);
    return {start, end < 0 ? length : end};
}

}  // namespace toolkit
