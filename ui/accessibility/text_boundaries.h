#pragma once

#include <QStringView>

namespace toolkit {

// The pieces a screen reader asks a text for, as Qt's accessibility names
// them: a character (a grapheme), a word, a sentence, a line or paragraph
// (both up to and with a line feed) and the whole text.
enum class TextUnit { Character, Word, Sentence, Line, Whole };

// A piece of a text, from `start` up to `end`; both -1 when there is none.
struct TextPiece {
    qsizetype start = -1;
    qsizetype end = -1;
    bool operator==(const TextPiece&) const = default;
};

// The answers to a screen reader's questions about the text around
// `offset` (0 to the length), meant as Qt's accessible text means them:
// words, sentences and characters are the items between the boundaries
// that Qt's boundary finder marks as an item's start or end (a word, and
// the blanks or signs between two words, are items alike).
//
// At: the item from the last item boundary at or before `offset` (the
// text's start if there is none) to the next one after it (the text's end
// if there is none); no character at the end of the text.
// Before: the item that ends at the last item boundary at or before
// `offset`; none at 0, nor when that boundary is the text's start.
// After: the item that starts at the first item boundary after `offset`;
// none when that is the text's end.
// Lines are those of the text's line feeds: the one holding `offset`, the
// one before it, the one after it. The whole text is at every offset, with
// nothing before or after it. An empty text has no pieces.
//
// Each segments the text near `offset` only, so a long text answers as
// quickly as a short one, unless the piece asked for is itself long or the
// text is not segmented locally (below).
TextPiece TextAt(QStringView text, qsizetype offset, TextUnit unit);
TextPiece TextBefore(QStringView text, qsizetype offset, TextUnit unit);
TextPiece TextAfter(QStringView text, qsizetype offset, TextUnit unit);

// Whether every boundary of `text` follows from the characters near it:
// false when the text holds a script that Qt segments by rules of its own
// over a whole run of it (Thai, Khmer, Myanmar, Tibetan, the Indic
// scripts), since a run takes in the blanks, digits and signs next to it,
// however many. A quick pass over the whole text; a caller that asks many
// questions of an unchanged text finds it once and hands it to these.
bool IsSegmentedLocally(QStringView text);
TextPiece TextAt(QStringView text, qsizetype offset, TextUnit unit, bool segmentedLocally);
TextPiece TextBefore(QStringView text, qsizetype offset, TextUnit unit, bool segmentedLocally);
TextPiece TextAfter(QStringView text, qsizetype offset, TextUnit unit, bool segmentedLocally);

}  // namespace toolkit
