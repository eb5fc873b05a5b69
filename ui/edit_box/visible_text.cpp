#include "ui/edit_box/visible_text.h"

#include <QFontMetrics>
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

void VisibleText::SetFont(const QFont& font) {
    font_ = font;
    const QFontMetrics metrics(font);
    fontAscent_ = metrics.ascent();
    fontHeight_ = metrics.height();
    height_ = fontHeight_;
    measured_.clear();
}

void VisibleText::SetPreedit(qsizetype position, const QString& preedit,
                             const QList<QTextLayout::FormatRange>& formats) {
    preeditAt_ = preedit.isEmpty() ? -1 : position;
    preedit_ = preedit;
    preeditFormats_ = formats;
}

void VisibleText::LayOut(QTextLayout& layout, const QString& part) const {
    layout.setText(Displayed(part));
    layout.setFont(font_);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(direction_);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    layout.createLine();  // one line of the whole part
    layout.endLayout();
}

void VisibleText::Show(const QString& text, qsizetype first, qreal cut) {
    cut_ = IsRightToLeft() ? 0 : std::max<qreal>(0, cut);
    first_ = StartOnCharacter(text, std::clamp<qsizetype>(first, 0, text.size()));
    const qsizetype end = EndOnCharacter(text, std::min(text.size(), first_ + Reach()));
    window_ = text.mid(first_, end - first_);
    // The composed text goes into the layout before it is made, with its
    // underlines and other formats.
    QList<QTextLayout::FormatRange> formats;
    if (ShowsPreedit()) {
        const int at = static_cast<int>(preeditAt_ - first_);
        layout_.setPreeditArea(at, preedit_);
        for (QTextLayout::FormatRange range : preeditFormats_) {
            range.start += at;
            formats.append(range);
        }
    } else {
        layout_.setPreeditArea(-1, QString());
    }
    layout_.setFormats(formats);
    LayOut(layout_, window_);
    // Right to left, the part's start is at the box's right edge: one
    // pixel in, as a line edit aligns a text that fits.
    const QTextLine line = layout_.lineAt(0);
    shift_ = IsRightToLeft() ? width_ - 1 - qRound(line.naturalTextWidth()) : -cut_;
    MeasureHeight();
}

void VisibleText::MeasureHeight() {
    // As a line edit measures it: the text as it is, not as drawn, and
    // the composed text after it; once for each text shown.
    QString measured = window_;
    if (ShowsPreedit()) measured += preedit_;
    if (measured != measured_ || measured.isEmpty()) {
        height_ = std::max(fontHeight_, QFontMetrics(font_).boundingRect(measured).height());
        measured_ = measured;
    }
    lineTop_ = fontAscent_ - qRound(layout_.lineAt(0).ascent());
}

int VisibleText::LineHeight() const { return static_cast<int>(layout_.lineAt(0).height()); }

void VisibleText::ShowToEndAt(const QString& text, qsizetype index, const QString& after) {
    if (IsRightToLeft()) {
        Show(text, FirstToEndAt(text, index, after));
        return;
    }
    const qsizetype start = StartOnCharacter(text, std::max<qsizetype>(0, index - Reach()));
    QTextLayout layout;
    LayOut(layout, text.mid(start, index - start) + after);
    const QTextLine line = layout.lineAt(0);
    const int last = static_cast<int>(index - start);
    // Whole pixels, as a line edit scrolls.
    const qreal near = qRound(line.cursorToX(last + static_cast<int>(after.size()))) - width_;
    if (near <= 0) {
        Show(text, start);
        return;
    }
    // The character the left edge cuts, shown from where the edge cuts it.
    const int at = line.xToCursor(near, QTextLine::CursorOnCharacter);
    const qsizetype first = StartOnCharacter(text, start + std::min(at, last));
    Show(text, first, near - line.cursorToX(static_cast<int>(first - start)));
}

int VisibleText::InLayout(qsizetype index) const {
    const int at = static_cast<int>(std::clamp(index, first_, End()) - first_);
    return ShowsPreedit() && index > preeditAt_ ? at + static_cast<int>(preedit_.size()) : at;
}

qsizetype VisibleText::FromLayout(int position) const {
    if (!ShowsPreedit() || position <= preeditAt_ - first_) return first_ + position;
    const qsizetype afterPreedit = first_ + position - preedit_.size();
    return std::max(preeditAt_, afterPreedit);  // a place inside the composed text is its start
}

qreal VisibleText::PreeditX(int offset) const {
    if (!ShowsPreedit()) return X(preeditAt_);
    return layout_.lineAt(0).cursorToX(static_cast<int>(preeditAt_ - first_) + offset) + shift_;
}

qreal VisibleText::X(qsizetype index) const { return layout_.lineAt(0).cursorToX(InLayout(index)) + shift_; }

qsizetype VisibleText::IndexAt(qreal x) const {
    return FromLayout(layout_.lineAt(0).xToCursor(x - shift_, QTextLine::CursorBetweenCharacters));
}

qsizetype VisibleText::IndexAt(const QString& text, qreal x) const {
    const QTextLine shown = layout_.lineAt(0);
    if (x >= shift_ && x - shift_ <= shown.naturalTextWidth()) return IndexAt(x);
    // Off the part shown the point falls on the text next to it, laid
    // out from the shown part's edge: before its start, which right to
    // left lies beyond the right edge, or after its end. Only as much of
    // that text as the point's distance can cover: a character a pixel, as
    // Reach() counts.
    const bool beforeStart = (x < shift_) != IsRightToLeft();
    QTextLayout layout;
    if (beforeStart) {
        if (first_ == 0) return 0;
        const qreal edge = shown.cursorToX(0) + shift_;
        const qsizetype span = static_cast<qsizetype>(std::ceil(std::abs(x - edge))) + 8;
        const qsizetype start = StartOnCharacter(text, std::max<qsizetype>(0, first_ - span));
        LayOut(layout, text.mid(start, first_ - start));
        const QTextLine line = layout.lineAt(0);
        const qreal before = line.cursorToX(static_cast<int>(first_ - start));
        return start + line.xToCursor(before + x - edge, QTextLine::CursorBetweenCharacters);
    }
    const int shownEnd = static_cast<int>(window_.size() + (ShowsPreedit() ? preedit_.size() : 0));
    const qreal edge = shown.cursorToX(shownEnd) + shift_;
    const qsizetype span = static_cast<qsizetype>(std::ceil(std::abs(x - edge))) + 8;
    const qsizetype end = EndOnCharacter(text, std::min(text.size(), End() + span));
    LayOut(layout, text.mid(End(), end - End()));
    const QTextLine line = layout.lineAt(0);
    return End() + line.xToCursor(line.cursorToX(0) + x - edge, QTextLine::CursorBetweenCharacters);
}

bool VisibleText::Shows(qsizetype index) const {
    if (index < first_ || index > End()) return false;
    const qreal x = X(index);
    return x >= 0 && x <= width_;
}

qsizetype VisibleText::VisualNeighbour(const QString& text, qsizetype index, bool right) const {
    // The characters around `index` decide its neighbour on screen.
    constexpr qsizetype kAround = 64;
    const qsizetype start = StartOnCharacter(text, std::max<qsizetype>(0, index - kAround));
    const qsizetype end = EndOnCharacter(text, std::min(text.size(), index + kAround));
    QTextLayout layout;
    LayOut(layout, text.mid(start, end - start));
    const int at = static_cast<int>(index - start);
    return start + (right ? layout.rightCursorPosition(at) : layout.leftCursorPosition(at));
}

qsizetype VisibleText::CharacterAt(qreal x) const {
    return FromLayout(layout_.lineAt(0).xToCursor(x - shift_, QTextLine::CursorOnCharacter));
}

int VisibleText::PreeditOffsetAt(qreal x) const {
    if (!ShowsPreedit()) return -1;
    const int at = layout_.lineAt(0).xToCursor(x - shift_, QTextLine::CursorBetweenCharacters);
    const int offset = at - static_cast<int>(preeditAt_ - first_);
    return offset >= 0 && offset <= preedit_.size() ? offset : -1;
}

qsizetype VisibleText::FirstToEndAt(const QString& text, qsizetype index, const QString& after) const {
    const qsizetype start = StartOnCharacter(text, std::max<qsizetype>(0, index - Reach()));
    QTextLayout layout;
    LayOut(layout, text.mid(start, index - start) + after);
    const QTextLine line = layout.lineAt(0);
    const int last = static_cast<int>(index - start);
    const qreal end = line.cursorToX(last + static_cast<int>(after.size()));
    // Where the box's near edge falls: left of the end, or right of it
    // in a right-to-left text.
    if (IsRightToLeft()) {
        const qreal near = end + width_;
        if (near >= line.naturalTextWidth()) return start;
        int at = line.xToCursor(near, QTextLine::CursorOnCharacter);
        if (line.cursorToX(at) > near) ++at;  // the character cut by the right edge stays out
        return EndOnCharacter(text, start + std::min(at, last));
    }
    const qreal near = end - width_;
    if (near <= 0) return start;
    int at = line.xToCursor(near, QTextLine::CursorOnCharacter);
    if (line.cursorToX(at) < near) ++at;  // the character cut by the left edge stays out
    return EndOnCharacter(text, start + std::min(at, last));
}

void VisibleText::Draw(QPainter& painter, QPointF origin, const QPalette& palette, qsizetype selectionStart,
                       qsizetype selectionEnd, qsizetype cursor, int cursorWidth, int preeditCursor) const {
    QList<QTextLayout::FormatRange> selections;
    const qsizetype from = std::max(selectionStart, first_);
    const qsizetype to = std::min(selectionEnd, End());
    if (from < to) {
        QTextLayout::FormatRange range;
        range.start = InLayout(from);
        range.length = InLayout(to) - range.start;
        range.format.setBackground(palette.brush(QPalette::Highlight));
        range.format.setForeground(palette.brush(QPalette::HighlightedText));
        selections.append(range);
    }
    origin += QPointF(shift_, lineTop_);
    layout_.draw(&painter, origin, selections);
    if (cursor >= first_ && cursor <= End()) {
        const int at = InLayout(cursor) + (ShowsPreedit() && cursor == preeditAt_ ? preeditCursor : 0);
        layout_.drawCursor(&painter, origin, at, cursorWidth);
    }
}

}  // namespace toolkit
