#pragma once

#include <QBasicTimer>
#include <QClipboard>
#include <QMenu>
#include <QStyleOptionFrame>
#include <QWidget>

#include "ui/edit_box/edit_history.h"
#include "ui/edit_box/visible_text.h"

namespace toolkit {

// A one-line edit box without a length limit that stays quick whatever its
// text: it keeps the text as one string and lays out only the part in
// view, where a line edit lays out and redraws its whole text on every
// change and every blink of the cursor. It has the line edit's keys
// (cursor keys, Home and End, with Shift to select; Backspace, Delete,
// Ctrl+A, C, X, V and Z; on X11 Ctrl+K, Ctrl+U and Ctrl+Shift+Insert), its
// undo steps, selection by mouse (a double click selects a word, a triple
// click all), a read-only mode and an accessible text, and the same names
// for them; input methods' composed text, drag and drop of text, and
// right-to-left text, as a line edit.
class EditBox : public QWidget {
    Q_OBJECT

public:
    explicit EditBox(QWidget* parent);

    QString text() const { return text_; }
    void setText(const QString& text);  // also forgets the undo list
    void clear();
    void insert(const QString& text);  // in place of the selection

    bool isReadOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly);

    int cursorPosition() const { return static_cast<int>(cursor_); }
    void setCursorPosition(int position);
    bool hasSelectedText() const { return anchor_ != cursor_; }
    int selectionStart() const;  // -1 without a selection
    int selectionEnd() const;
    QString selectedText() const;
    void setSelection(int start, int length);
    void selectAll();
    void deselect();

    void copy() const;
    void cut();
    void paste();
    void undo();
    void redo();
    bool isUndoAvailable() const { return !readOnly_ && history_.CanUndo(); }
    bool isRedoAvailable() const { return !readOnly_ && history_.CanRedo(); }

    // As in a line edit: the cursor keys move through the text's order
    // (logical, the default) or across the screen (visual).
    Qt::CursorMoveStyle cursorMoveStyle() const { return moveStyle_; }
    void setCursorMoveStyle(Qt::CursorMoveStyle style) { moveStyle_ = style; }
    // The text's direction, from its first letter (left to right without one).
    bool IsRightToLeft() const { return view_.IsRightToLeft(); }
    // What an input method is composing, shown at the cursor, not yet text.
    QString PreeditText() const { return preedit_; }

    // The context menu, as a line edit's createStandardContextMenu makes
    // it: the caller owns it.
    QMenu* createStandardContextMenu();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

    // The first character in view, and the cursor's place in the box.
    qsizetype FirstVisible() const { return view_.First(); }
    QRect CursorRect() const;
    // Where the character at `index` is drawn; empty when out of view.
    QRect CharacterRect(qsizetype index) const;
    // The position under `point` (in the box's coordinates).
    qsizetype PositionAt(QPoint point) const;
    // Brings `index` into view.
    void ScrollTo(qsizetype index);

signals:
    void textChanged(const QString& text);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Replaces `length` characters at `position` with `inserted`, with an
    // undo step; the cursor ends after the inserted text.
    void Replace(qsizetype position, qsizetype length, const QString& inserted, EditKind kind = EditKind::Other);
    void ReplaceSelection(const QString& inserted, EditKind kind = EditKind::Other);
    void ApplyChange(qsizetype position, qsizetype length, const QString& inserted);
    void MoveCursor(qsizetype position, bool select);
    void DeleteTo(qsizetype position);  // the selection, or up to `position`
    void DeleteWordTo(qsizetype position);  // the selection, or selects up to `position` and deletes that
    void SelectWordAt(qsizetype position);
    void PasteFrom(QClipboard::Mode mode);
    qsizetype NextCharacter(qsizetype from) const;
    qsizetype PreviousCharacter(qsizetype from) const;
    qsizetype NextWord(qsizetype from) const;
    qsizetype PreviousWord(qsizetype from) const;
    bool HandleKey(QKeyEvent* event);
    bool OverridesShortcut(QKeyEvent* event) const;
    void CopyTo(QClipboard::Mode mode) const;
    // The cursor after a press of the arrow key toward `arrow` (+1 right,
    // -1 left), in the text's direction and the move style.
    qsizetype CharacterToward(int arrow) const;

    // Input methods: the composed text goes when the cursor moves or the
    // text changes otherwise, committed if the input method agrees, or
    // dropped where it would no longer fit (undo, a new text).
    void CommitPreedit();
    void DropPreedit();
    void ClearPreedit();
    // A mouse event on the composed text, which goes to the input method.
    bool SendMouseToInputMethod(QMouseEvent* event);
    qreal CursorX() const;
    QRect CursorRectAt(qreal x) const;  // a cursor's rectangle at `x` in the text area

    // Drag and drop: a press in the selection waits for a drag.
    bool WaitForDrag(QMouseEvent* event);
    bool MoveStartsDrag(QMouseEvent* event);
    bool ReleaseEndsDragWait(QMouseEvent* event);
    void StartDrag();
    void ShowDropCaret(qsizetype position);

    QStyleOptionFrame FrameOption() const;
    QRect TextArea() const;
    void KeepCursorInView();
    void Relayout();
    void RestartBlinking();
    void ReportCursor(bool selectionChanged);

    QString text_;
    qsizetype cursor_ = 0;
    qsizetype anchor_ = 0;  // the other end of the selection
    bool readOnly_ = false;
    EditHistory history_;
    VisibleText view_;
    QBasicTimer blink_;
    bool cursorShown_ = true;
    bool selectingByMouse_ = false;
    QPoint pressedAt_;  // where the left button went down
    QBasicTimer tripleClick_;  // runs for a double-click interval after a double click
    QPoint doubleClickedAt_;
    qsizetype reportedCursor_ = -1;  // where assistive technologies last heard the cursor was
    Qt::CursorMoveStyle moveStyle_ = Qt::LogicalMoveStyle;
    QString preedit_;
    int preeditCursor_ = 0;  // in the composed text
    bool preeditCursorHidden_ = false;
    QBasicTimer dragWait_;
    qsizetype dropCaret_ = -1;  // where a drop would go, while a drag is over the box
};

}  // namespace toolkit
