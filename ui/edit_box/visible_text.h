#pragma once

#include <QFont>
#include <QString>
#include <QTextLayout>

class QPainter;
class QPalette;

namespace toolkit {

// The part of a one-line text that a box can show, laid out alone. Its
// cost grows with the box's width, never with the text: a text of
// millions of characters is drawn, hit and scrolled as fast as a short one.
// Positions are indices into the whole text.
class VisibleText {
public:
    void SetFont(const QFont& font);
    void SetWidth(int pixels) { width_ = pixels; }
    int Width() const { return width_; }
    // The whole text's direction, which the part in view cannot tell: a
    // right-to-left text starts at the box's right edge.
    void SetDirection(Qt::LayoutDirection direction) { direction_ = direction; }
    bool IsRightToLeft() const { return direction_ == Qt::RightToLeft; }
    // An input method's text being composed, shown before `position` and
    // not part of the text; `formats` start from the composed text's start.
    void SetPreedit(qsizetype position, const QString& preedit, const QList<QTextLayout::FormatRange>& formats);

    // Lays out the text from `first` on, as far as the box reaches, left
    // to right with `cut` pixels of it beyond the box's left edge.
    void Show(const QString& text, qsizetype first, qreal cut = 0);
    // Lays out the text so that the cursor before `index` sits right at the
    // box's far edge, as a line edit scrolls to it: left to right the first
    // character shown may be cut by the left edge. `after` as in FirstToEndAt.
    void ShowToEndAt(const QString& text, qsizetype index, const QString& after = QString());
    qreal Cut() const { return cut_; }
    // The height a line edit centres its text in: its font's, or more if
    // the fonts fontconfig picks for the characters shown (and the
    // composed text) need more, as Arabic letters from a tall fallback font
    // do. The laid-out line's top lies LineTop() pixels below the top of
    // that height, so that the font's baseline stays where the font's own
    // ascent puts it whatever ascent the fonts of the line have; the line
    // is LineHeight() pixels high.
    int Height() const { return height_; }
    int LineTop() const { return lineTop_; }
    int LineHeight() const;
    qsizetype First() const { return first_; }
    qsizetype End() const { return first_ + window_.size(); }

    // Pixels from the box's left edge to the cursor before `index`, for
    // First() <= index <= End().
    qreal X(qsizetype index) const;
    // Pixels from the box's left edge to the cursor `offset` characters
    // into the composed text.
    qreal PreeditX(int offset) const;
    // The cursor position nearest to `x`, inside the box.
    qsizetype IndexAt(qreal x) const;
    // The same for any `x`, out of the box too: where that point falls on
    // `text` laid out whole, as the box shows it (right to left, what comes
    // before the part shown lies past the right edge), so that a drag past
    // an edge scrolls as far as the mouse went past it.
    qsizetype IndexAt(const QString& text, qreal x) const;
    // Whether the cursor before `index` lies inside the box.
    bool Shows(qsizetype index) const;
    // The place one character to the right or left of `index` on screen,
    // which in text of both directions may be far off in the text's order.
    qsizetype VisualNeighbour(const QString& text, qsizetype index, bool right) const;
    // The character drawn at `x` (not the nearest cursor position).
    qsizetype CharacterAt(qreal x) const;
    // How far into the composed text `x` lies, or -1 off it.
    int PreeditOffsetAt(qreal x) const;

    // The first character to show so that the cursor before `index` sits
    // at the box's far edge (0 if everything before it fits); `after`, the
    // composed text before its cursor, is then to fit in as well.
    qsizetype FirstToEndAt(const QString& text, qsizetype index, const QString& after = QString()) const;

    // Draws the laid-out part at `origin`, the selection [selectionStart,
    // selectionEnd) highlighted and, if `cursor` >= 0, the cursor there,
    // `preeditCursor` characters into the composed text if there is one.
    void Draw(QPainter& painter, QPointF origin, const QPalette& palette, qsizetype selectionStart,
              qsizetype selectionEnd, qsizetype cursor, int cursorWidth, int preeditCursor = 0) const;

private:
    // How many characters to lay out for the box: one a pixel covers
    // every character that has a width.
    qsizetype Reach() const { return width_ + 8; }
    void LayOut(QTextLayout& layout, const QString& part) const;
    void MeasureHeight();
    // Where the cursor before `index` is in the layout, which holds the
    // composed text too; and the index of a place in the layout.
    int InLayout(qsizetype index) const;
    qsizetype FromLayout(int position) const;
    bool ShowsPreedit() const { return !preedit_.isEmpty() && preeditAt_ >= first_ && preeditAt_ <= End(); }

    QFont font_;
    int fontAscent_ = 0;
    int fontHeight_ = 0;
    int width_ = 0;
    Qt::LayoutDirection direction_ = Qt::LeftToRight;
    qsizetype first_ = 0;
    QString window_;
    QTextLayout layout_;
    qreal shift_ = 0;  // from the layout's left edge to the box's
    qreal cut_ = 0;    // of the first character, beyond the left edge
    int height_ = 0;
    int lineTop_ = 0;
    QString measured_;  // the text that `height_` was measured on
    qsizetype preeditAt_ = -1;
    QString preedit_;
    QList<QTextLayout::FormatRange> preeditFormats_;
};

}  // namespace toolkit
