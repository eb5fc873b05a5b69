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

    // Lays out the text from `first` on, as far as the box reaches.
    void Show(const QString& text, qsizetype first);
    qsizetype First() const { return first_; }
    qsizetype End() const { return first_ + window_.size(); }

    // Pixels from the box's left edge to the cursor before `index`, for
    // First() <= index <= End().
    qreal X(qsizetype index) const;
    // The cursor position nearest to `x`, inside the box.
    qsizetype IndexAt(qreal x) const;
    // The same for any `x`, out of the box too: where that point falls on
    // `text` laid out whole, as the box shows it, so that a drag past an
    // edge scrolls as far as the mouse went past it.
    qsizetype IndexAt(const QString& text, qreal x) const;
    // Whether the cursor before `index` lies inside the box.
    bool Shows(qsizetype index) const;

    // The first character to show so that the cursor before `index` sits
    // at the box's right edge (0 if everything before it fits).
    qsizetype FirstToEndAt(const QString& text, qsizetype index) const;

    // Draws the laid-out part at `origin`, the selection [selectionStart,
    // selectionEnd) highlighted and, if `cursor` >= 0, the cursor there.
    void Draw(QPainter& painter, QPointF origin, const QPalette& palette, qsizetype selectionStart,
              qsizetype selectionEnd, qsizetype cursor, int cursorWidth) const;

private:
    // How many characters to lay out for the box: one a pixel covers
    // every character that has a width.
    qsizetype Reach() const { return width_ + 8; }
    void LayOut(QTextLayout& layout, const QString& part) const;

    QFont font_;
    int width_ = 0;
    qsizetype first_ = 0;
    QString window_;
    QTextLayout layout_;
};

}  // namespace toolkit
