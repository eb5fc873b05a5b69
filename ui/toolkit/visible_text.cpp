#include "ui/toolkit/visible_text.h"

#include <QPainter>
#include <QPalette>
#include <QTextLine>
#include <algorithm>
#include <cmath>

namespace toolkit {

namespace {

// Control characters and line breaks are drawn as blanks, as a line edit
// draws them, rather than as boxes of a font without their glyphs.
QString Displayed(QString part) {
    for (QChar& c : part) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != u'\t') || c == QChar::LineSeparator || c == QChar::ParagraphSeparator ||
            c == QChar::ObjectReplacementCharacter) {
            c = QLatin1Char(' ');
        }
    }
    return part;
}

// A window boundary between the halves of a surrogate pair moves out.
qsizetype StartOnCharacter(const QString& text, qsizetype index) {
    return index > 0 && index < text.size() && text.at(index).isLowSurrogate() ? index - 1 : index;
}

qsizetype EndOnCharacter(const QString& text, qsizetype index) {
    return index > 0 && index < text.size() && text.at(index - 1).isHighSurrogate() ? index + 1 : index;
}

}  // namespace

void VisibleText::SetFont(const QFont& font) { font_ = font; }

void VisibleText::LayOut(QTextLayout& layout, const QString& part) const {
    layout.setText(Displayed(part));
    layout.setFont(font_);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(Qt::LeftToRight);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    layout.createLine();  // one line of the whole part
    layout.endLayout();
}

void VisibleText::Show(const QString& text, qsizetype first) {
    first_ = StartOnCharacter(text, std::clamp<qsizetype>(first, 0, text.size()));
    const qsizetype end = EndOnCharacter(text, std::min(text.size(), first_ + Reach()));
    window_ = text.mid(first_, end - first_);
    LayOut(layout_, window_);
}

qreal VisibleText::X(qsizetype index) const {
    return layout_.lineAt(0).cursorToX(static_cast<int>(std::clamp(index, first_, End()) - first_));
}

qsizetype VisibleText::IndexAt(qreal x) const {
    return first_ + layout_.lineAt(0).xToCursor(x, QTextLine::CursorBetweenCharacters);
}

qsizetype VisibleText::IndexAt(const QString& text, qreal x) const {
    if (x >= 0 && x <= layout_.lineAt(0).naturalTextWidth()) return IndexAt(x);
    // Only as much of the text around the part shown as the point's
    // distance can cover: a character a pixel, as Reach() counts.
    const qsizetype span = static_cast<qsizetype>(std::ceil(std::abs(x))) + 8;
    QTextLayout layout;
    if (x < 0) {
        if (first_ == 0) return 0;
        const qsizetype start = StartOnCharacter(text, std::max<qsizetype>(0, first_ - span));
        LayOut(layout, text.mid(start, first_ - start));
        const QTextLine line = layout.lineAt(0);
        const qreal before = line.cursorToX(static_cast<int>(first_ - start));
        return start + line.xToCursor(before + x, QTextLine::CursorBetweenCharacters);
    }
    const qsizetype end = EndOnCharacter(text, std::min(text.size(), first_ + span));
    LayOut(layout, text.mid(first_, end - first_));
    return first_ + layout.lineAt(0).xToCursor(x, QTextLine::CursorBetweenCharacters);
}

bool VisibleText::Shows(qsizetype index) const {
    return index >= first_ && index <= End() && X(index) <= width_;
}

qsizetype VisibleText::FirstToEndAt(const QString& text, qsizetype index) const {
    const qsizetype start = StartOnCharacter(text, std::max<qsizetype>(0, index - Reach()));
    QTextLayout layout;
    LayOut(layout, text.mid(start, index - start));
    const QTextLine line = layout.lineAt(0);
    const qreal right = line.cursorToX(static_cast<int>(index - start));
    const qreal left = right - width_;
    if (left <= 0) return start;
    int at = line.xToCursor(left, QTextLine::CursorOnCharacter);
    if (line.cursorToX(at) < left) ++at;  // the character cut by the left edge stays out
    return EndOnCharacter(text, start + at);
}

void VisibleText::Draw(QPainter& painter, QPointF origin, const QPalette& palette, qsizetype selectionStart,
                       qsizetype selectionEnd, qsizetype cursor, int cursorWidth) const {
    QList<QTextLayout::FormatRange> selections;
    const qsizetype from = std::max(selectionStart, first_);
    const qsizetype to = std::min(selectionEnd, End());
    if (from < to) {
        QTextLayout::FormatRange range;
        range.start = static_cast<int>(from - first_);
        range.length = static_cast<int>(to - from);
        range.format.setBackground(palette.brush(QPalette::Highlight));
        range.format.setForeground(palette.brush(QPalette::HighlightedText));
        selections.append(range);
    }
    layout_.draw(&painter, origin, selections);
    if (cursor >= first_ && cursor <= End()) {
        layout_.drawCursor(&painter, origin, static_cast<int>(cursor - first_), cursorWidth);
    }
}

}  // namespace toolkit
