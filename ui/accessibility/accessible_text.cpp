/*
 * Answers questions about the pieces of a text around an offset, and converts offsets between
 * characters and UTF-16 units. AnswerTextQuestion works in units throughout, so a control converts
 * the offset before the call and the start and end after it.
 */
#include "ui/accessibility/accessible_text.h"

#include <algorithm>

#include "ui/accessibility/text_boundaries.h"

namespace toolkit {
namespace {

TextUnit UnitOf(QAccessible::TextBoundaryType boundary) {
    switch (boundary) {
    case QAccessible::CharBoundary:
        return TextUnit::Character;
    case QAccessible::WordBoundary:
        return TextUnit::Word;
    case QAccessible::SentenceBoundary:
        return TextUnit::Sentence;
    case QAccessible::ParagraphBoundary:
    case QAccessible::LineBoundary:
        return TextUnit::Line;
    case QAccessible::NoBoundary:
        break;
    }
    // Reached for NoBoundary: the whole text is then one piece.
    return TextUnit::Whole;
}

}  // namespace

QString AnswerTextQuestion(TextQuestion question, const QString& text, bool segmentedLocally, int cursor, int offset,
                           QAccessible::TextBoundaryType boundary, int* start, int* end) {
    if (offset == -2) offset = cursor;
    if (offset == -1) offset = static_cast<int>(text.size());
    const TextUnit unit = UnitOf(boundary);
    const TextPiece piece = question == TextQuestion::At ? TextAt(text, offset, unit, segmentedLocally)
                            : question == TextQuestion::Before ? TextBefore(text, offset, unit, segmentedLocally)
                                                               : TextAfter(text, offset, unit, segmentedLocally);
    *start = static_cast<int>(piece.start);
    *end = static_cast<int>(piece.end);
    // A negative start means there is no piece; the null string goes with the negative offsets
    // already set.
    return piece.start < 0 ? QString() : text.mid(piece.start, piece.end - piece.start);
}

bool HasSurrogatePairs(QStringView text) {
    // A lone high surrogate is enough for true. That only costs the slower path, which counts it
    // as one character, so the offsets come out the same.
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isHighSurrogate(); });
}

int UnitsToCharacters(QStringView text, bool hasPairs, qsizetype units) {
    if (units < 0) return static_cast<int>(units);
    if (!hasPairs) return static_cast<int>(units);
    // Units past the end count one each. With "a", an emoji and "b" (4 units), 6 units give 2 past
    // the end plus 3 characters, so 5. An offset of 2, inside the pair, already counts the emoji,
    // as 3 does: both give 2.
    qsizetype characters = std::max<qsizetype>(0, units - text.size());
    for (qsizetype i = 0, end = std::min(units, text.size()); i < end; ++i) {
        if (!(text[i].isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate())) ++characters;
    }
    return static_cast<int>(characters);
}

qsizetype CharactersToUnits(QStringView text, bool hasPairs, int characters) {
    if (characters < 0) return characters;
    if (!hasPairs) return characters;
    qsizetype i = 0;
    int left = characters;
    for (; left > 0 && i < text.size(); --left) {
        i += text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
    }
    // What is left past the end adds one unit each: 5 characters of a text of 3 characters in 4
    // units give 4 + 2 = 6, the reverse of UnitsToCharacters.
    return i + left;
}

QString Carried(QString text) {
    if (text.contains(QChar(u'\0'))) text.replace(QChar(u'\0'), QChar(u'\u2400'));
    return text;
}

}  // namespace toolkit
