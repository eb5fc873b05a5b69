/*
 * Lets assistive technology read, select and scroll a plain text editor without changing its text.
 * Calls about offsets take the document's plain text afresh and convert between its UTF-16 units
 * and the caller's characters. A unit offset in that text is also a position in the document, so
 * offsets go to a QTextCursor by way of Position, which keeps them in range, and cursor positions
 * come back through Characters.
 */
#include "ui/accessibility/memo_accessible.h"

#include <QAccessibleWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>

#include "ui/accessibility/accessible_text.h"
#include "ui/accessibility/text_boundaries.h"

namespace toolkit {

namespace {

// Keeps nothing about the text, so nothing needs clearing when it changes; the price is a pass
// over the whole text for each conversion.
class MemoAccessible : public AccessibleTextWidget {
public:
    explicit MemoAccessible(QPlainTextEdit* memo) : AccessibleTextWidget(memo) {}

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Value ? Carried(Text()) : QAccessibleWidget::text(kind);
    }
    void setText(QAccessible::Text kind, const QString& text) override {
        // A new value is dropped, in line with the empty editing methods below; other kinds, such
        // as the name, go to the base class.
        if (kind != QAccessible::Value) QAccessibleWidget::setText(kind, text);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = Memo()->isReadOnly();
        state.editable = !Memo()->isReadOnly();
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    // QAccessibleTextInterface, its offsets in characters
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        const QTextCursor cursor = Memo()->textCursor();
        if (index == 0 && cursor.hasSelection()) {
            *start = Characters(cursor.selectionStart());
            *end = Characters(cursor.selectionEnd());
        }
    }
    int selectionCount() const override { return Memo()->textCursor().hasSelection() ? 1 : 0; }
    void removeSelection(int index) override {
        if (index != 0) return;
        // textCursor() returns a copy, so a change to it shows only once it is set back.
        QTextCursor cursor = Memo()->textCursor();
        cursor.clearSelection();
        Memo()->setTextCursor(cursor);
    }
    void setSelection(int index, int start, int end) override {
        if (index != 0) return;
        QTextCursor cursor = Memo()->textCursor();
        // The first call moves anchor and caret together, the second the caret alone. The caret
        // thus ends up at the end offset, even where that lies before the start.
        cursor.setPosition(Position(start));
        cursor.setPosition(Position(end), QTextCursor::KeepAnchor);
        Memo()->setTextCursor(cursor);
    }
    int cursorPosition() const override { return Characters(Memo()->textCursor().position()); }
    void setCursorPosition(int position) override {
        QTextCursor cursor = Memo()->textCursor();
        cursor.setPosition(Position(position));
        Memo()->setTextCursor(cursor);
    }
    QString text(int start, int end) const override {
        const QString all = Text();
        const qsizetype from = Units(all, std::max(start, 0));
        return Carried(all.mid(from, std::max<qsizetype>(0, Units(all, std::max(end, 0)) - from)));
    }
    int characterCount() const override {
        const QString all = Text();
        return UnitsToCharacters(all, HasSurrogatePairs(all), all.size());
    }
    QRect characterRect(int offset) const override {
        // A separate cursor on the document, so that measuring a character leaves the user's caret
        // where it is.
        QTextCursor cursor(Memo()->document());
        cursor.setPosition(Position(offset));
        QRect rect = Memo()->cursorRect(cursor);
        const QChar c = Memo()->document()->characterAt(cursor.position());
        // cursorRect() is as wide as a caret, so the width is taken from the character instead. At
        // least 1 keeps the rectangle from being empty for a character without an advance.
        rect.setWidth(std::max(1, Memo()->fontMetrics().horizontalAdvance(c)));
        // cursorRect() answers in the viewport's coordinates, so the viewport, not the editor
        // around it, maps them to the screen.
        return QRect(Memo()->viewport()->mapToGlobal(rect.topLeft()), rect.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = Memo()->viewport()->mapFromGlobal(point);
        // Over a scroll bar, for example, there is no text; cursorForPosition() would still give a
        // nearby position, so the point is checked first.
        if (!Memo()->viewport()->rect().contains(local)) return -1;
        return Characters(Memo()->cursorForPosition(local).position());
    }
    void scrollToSubstring(int start, int) override {
        // Lines are the vertical scroll bar's steps: the start's line to the top.
        QTextCursor cursor(Memo()->document());
        cursor.setPosition(Position(start));
        const QTextBlock block = cursor.block();
        // A wrapped paragraph takes several lines, so the line within it is needed too; without a
        // layout its first line has to do.
        const int line = block.layout() != nullptr
                             ? block.layout()->lineForTextPosition(cursor.positionInBlock()).lineNumber()
                             : 0;
        // If the paragraph's first line is number 10 and the start is on its third, the value is
        // 10 + 2 = 12. The scroll bar holds the value within its range, so a line near the
        // document's end may stay below the top.
        Memo()->verticalScrollBar()->setValue(block.firstLineNumber() + std::max(line, 0));
    }

    // QAccessibleEditableTextInterface: the memos are read-only.
    void deleteText(int, int) override {}
    void insertText(int, const QString&) override {}
    void replaceText(int, int, const QString&) override {}

private:
    QPlainTextEdit* Memo() const { return static_cast<QPlainTextEdit*>(widget()); }
    // A document's positions count a paragraph's end as one, as its plain
    // text's line feed.
    QString Text() const { return Memo()->toPlainText(); }
    // Takes the text from the caller, who already has it, so that it is not built from the
    // document again.
    static qsizetype Units(const QString& text, int characters) {
        return CharactersToUnits(text, HasSurrogatePairs(text), characters);
    }
    int Characters(qsizetype units) const {
        const QString all = Text();
        return UnitsToCharacters(all, HasSurrogatePairs(all), units);
    }
    // A position in the document, within it.
    int Position(int characters) const {
        const QString all = Text();
        // QTextCursor does not move to a position outside the document, hence the clamp. In "a",
        // an emoji and "b" (4 units), character 9 becomes unit 10 and then 4, the end; negative
        // offsets become 0.
        return static_cast<int>(std::clamp<qsizetype>(Units(all, std::max(characters, 0)), 0, all.size()));
    }
    QString Answer(TextQuestion question, int offset, QAccessible::TextBoundaryType boundary, int* start,
                   int* end) const override {
        // One copy of the text serves the question and the conversions on both sides of it, so the
        // offsets all refer to the same text.
        const QString all = Text();
        const bool pairs = HasSurrogatePairs(all);
        const QString piece = AnswerTextQuestion(
            question, all, IsSegmentedLocally(all), Memo()->textCursor().position(),
            offset < 0 ? offset : static_cast<int>(CharactersToUnits(all, pairs, offset)), boundary, start, end);
        *start = UnitsToCharacters(all, pairs, *start);
        *end = UnitsToCharacters(all, pairs, *end);
        return Carried(piece);
    }
};

}  // namespace

QAccessibleInterface* MakeMemoAccessible(QPlainTextEdit* memo) { return new MemoAccessible(memo); }

}  // namespace toolkit
