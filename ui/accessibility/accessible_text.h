#pragma once

#include <QAccessible>
#include <QString>

namespace toolkit {

enum class TextQuestion { At, Before, After };

// Answers Qt's textAtOffset, textBeforeOffset or textAfterOffset for a
// control showing `text` with its cursor at `cursor`, looking at the text
// near the offset only (the defaults lay out the whole text and, in Qt 6.4,
// never return at its end). An offset of -1 stands for the text's length,
// -2 for the cursor. Sets `start` and `end` to -1 when there is no piece.
// `segmentedLocally` is IsSegmentedLocally(text), which a control can keep
// while its text is unchanged.
QString AnswerTextQuestion(TextQuestion question, const QString& text, bool segmentedLocally, int cursor, int offset,
                           QAccessible::TextBoundaryType boundary, int* start, int* end);

}  // namespace toolkit
