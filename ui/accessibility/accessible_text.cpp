#include "ui/accessibility/accessible_text.h"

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
    return piece.start < 0 ? QString() : text.mid(piece.start, piece.end - piece.start);
}

}  // namespace toolkit
