/*
 * Edits and draws one line of text, held in `text_` with a cursor and an anchor that coincide when
 * nothing is selected. Keys, menu, input method and clipboard all change the text through Replace,
 * which records the change for undo, applies it, scrolls, repaints and then tells screen readers
 * and listeners. undo, redo and setText call ApplyChange directly, since they must not record
 * anything. Cursor moves go through MoveCursor, which also ends the current undo step. `view_`
 * keeps a layout of the visible part only, so KeepCursorInView must run after every change of
 * text, font or width.
 */
#include "ui/toolkit/edit_box.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <QTextBoundaryFinder>
#include <algorithm>

#include "ui/toolkit/edit_box_accessible.h"

namespace toolkit {

namespace {

// As a line edit: text a little in from the frame, centred in height.
constexpr int kHorizontalMargin = 2;
// Used by the size hints alone; TextArea centres the text in whatever height there is.
constexpr int kVerticalMargin = 1;
// How far around the cursor a grapheme or an input method looks.
constexpr qsizetype kNeighbourhood = 64;
// Half of this lies before the cursor, as far as the text reaches.
constexpr qsizetype kSurroundingText = 256;

// Runs of one kind make the words that Ctrl with the cursor keys skips
// and that a double click selects.
enum class CharacterKind { Blank, Word, Other };

// Looks at single UTF-16 units. Both halves of a surrogate pair count as Other, so a run of one
// kind never ends inside a pair.
CharacterKind KindOf(QChar c) {
    if (c.isSpace()) return CharacterKind::Blank;
    if (c.isLetterOrNumber() || c.isMark() || c == QLatin1Char('_')) return CharacterKind::Word;
    return CharacterKind::Other;
}

// The key events whose text a line edit types (Qt's own rule).
bool TypesText(const QKeyEvent* event) {
    // Only the first character decides for the whole text of the event.
    const QString text = event->text();
    if (text.isEmpty()) return false;
    const QChar c = text.at(0);
    if (c.category() == QChar::Other_Format) return true;  // direction marks, joiners
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // An exact comparison: Ctrl together with Alt passes, because AltGr arrives that way on some
    // systems and types characters such as @ or {.
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ShiftModifier | Qt::ControlModifier)) return false;
    return c.isPrint() || c.category() == QChar::Other_PrivateUse ||
           (c.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate());
}

}  // namespace

TEdit::TEdit(QWidget* parent) : QWidget(parent) {
    InstallEditBoxAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setCursor(Qt::IBeamCursor);
    setBackgroundRole(QPalette::Base);
    // The height is fixed at what sizeHint gives; a layout may stretch the width only.
    setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed, QSizePolicy::LineEdit));
    view_.SetFont(font());
}

// Can't be undone: the history goes first, as its positions refer to the old text. The cursor ends
// up after the last character, and textChanged is emitted even if the new text equals the old.
void TEdit::setText(const QString& text) {
    history_.Clear();
    ApplyChange(0, text_.size(), text);
    cursor_ = anchor_ = text_.size();
    KeepCursorInView();
    update();
    emit textChanged(text_);
}

// Unlike setText(QString()), this is recorded and can be undone.
void TEdit::clear() { Replace(0, text_.size(), QString()); }

void TEdit::insert(const QString& text) { ReplaceSelection(text); }

void TEdit::setReadOnly(bool readOnly) {
    if (readOnly_ == readOnly) return;
    readOnly_ = readOnly;
    // A read-only box takes no composed text, so the input method is switched off with it.
    setAttribute(Qt::WA_InputMethodEnabled, !readOnly);
    RestartBlinking();
    update();
    QAccessible::State changed;
    // In a state change event the bits set name the states that changed, not their new values.
    changed.readOnly = changed.editable = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void TEdit::setCursorPosition(int position) { MoveCursor(position, false); }

int TEdit::selectionStart() const { return hasSelectedText() ? static_cast<int>(std::min(anchor_, cursor_)) : -1; }

int TEdit::selectionEnd() const { return hasSelectedText() ? static_cast<int>(std::max(anchor_, cursor_)) : -1; }

QString TEdit::selectedText() const {
    const qsizetype start = std::min(anchor_, cursor_);
    return text_.mid(start, std::max(anchor_, cursor_) - start);
}

// A negative length puts the cursor before the anchor: setSelection(5, -2) in a text of 8
// characters gives anchor 5 and cursor 3, so selectionStart() is 3 and selectionEnd() is 5. Both
// ends are clamped to the text.
void TEdit::setSelection(int start, int length) {
    anchor_ = std::clamp<qsizetype>(start, 0, text_.size());
    MoveCursor(anchor_ + length, true);
}

void TEdit::selectAll() {
    anchor_ = 0;
    MoveCursor(text_.size(), true);
}

// Leaves the cursor where it is and drops the anchor onto it. Like any move, this ends the undo
// step.
void TEdit::deselect() { MoveCursor(cursor_, false); }

void TEdit::CopyTo(QClipboard::Mode mode) const {
    // Without a selection the clipboard keeps what it had.
    if (hasSelectedText()) QGuiApplication::clipboard()->setText(selectedText(), mode);
}

void TEdit::copy() const { CopyTo(QClipboard::Clipboard); }

void TEdit::cut() {
    if (readOnly_ || !hasSelectedText()) return;
    // Must come before the removal, which leaves nothing selected to copy.
    copy();
    ReplaceSelection(QString());
}

void TEdit::paste() {
    if (readOnly_) return;
    const QString pasted = QGuiApplication::clipboard()->text();
    // With an empty clipboard but a selection, the paste goes on and removes the selected text.
    if (pasted.isEmpty() && !hasSelectedText()) return;
    history_.Separate();  // a paste is one undo step of its own
    ReplaceSelection(pasted);
    history_.Separate();
}

void TEdit::undo() {
    // History's Undo() steps back without checking, so it must not be called with nothing to undo.
    // The same holds for Redo() below.
    if (!isUndoAvailable()) return;
    // A reference into the history's list, valid until the list is changed. It is last used before
    // the signals go out, so a slot that edits the text does no harm here.
    const TextChange& change = history_.Undo();
    // Swaps the two sides of the change. If "cat" at 4 had been replaced by "horse", 5 characters
    // at 4 give way to "cat", and the cursor and anchor return to where they were, selection
    // included.
    ApplyChange(change.position, change.inserted.size(), change.removed);
    anchor_ = change.anchorBefore;
    cursor_ = change.cursorBefore;
    KeepCursorInView();
    RestartBlinking();
    update();
    ReportCursor();
    emit textChanged(text_);
}

void TEdit::redo() {
    if (!isRedoAvailable()) return;
    const TextChange& change = history_.Redo();
    ApplyChange(change.position, change.removed.size(), change.inserted);
    // Only the state before a change is stored, so after a redo the cursor goes behind the
    // inserted text, where Replace had put it.
    cursor_ = anchor_ = change.position + change.inserted.size();
    KeepCursorInView();
    RestartBlinking();
    update();
    ReportCursor();
    emit textChanged(text_);
}

// The one way to make a change that can be undone. `position` and `length` must lie within the
// text; callers clamp them.
void TEdit::Replace(qsizetype position, qsizetype length, const QString& inserted, bool typed) {
    // Has to run before ApplyChange and the cursor's move, as it saves the text about to go and
    // the old cursor and anchor.
    history_.Record({position, text_.mid(position, length), inserted, cursor_, anchor_}, typed);
    ApplyChange(position, length, inserted);
    cursor_ = anchor_ = position + inserted.size();
    KeepCursorInView();
    RestartBlinking();
    update();
    ReportCursor();
    // Last, so that a slot finds text, cursor and view in agreement, and may itself change the
    // text.
    emit textChanged(text_);
}

void TEdit::ReplaceSelection(const QString& inserted, bool typed) {
    const qsizetype start = std::min(anchor_, cursor_);
    Replace(start, std::max(anchor_, cursor_) - start, inserted, typed);
}

// Changes the text and nothing else. Cursor, anchor and view may be out of range for the new text
// until the caller sets them and calls KeepCursorInView.
void TEdit::ApplyChange(qsizetype position, qsizetype length, const QString& inserted) {
    // The removed text is copied only if some assistive tool listens, and it must be read before
    // the replacement below.
    if (QAccessible::isActive()) {
        const QString removed = text_.mid(position, length);
        const int at = static_cast<int>(position);
        if (removed.isEmpty()) {
            QAccessibleTextInsertEvent event(this, at, inserted);
            QAccessible::updateAccessibility(&event);
        } else if (inserted.isEmpty()) {
            QAccessibleTextRemoveEvent event(this, at, removed);
            QAccessible::updateAccessibility(&event);
        } else {
            QAccessibleTextUpdateEvent event(this, at, removed, inserted);
            QAccessible::updateAccessibility(&event);
        }
    }
    // Replacing the whole text takes the new one as it is, shared.
    if (position == 0 && length == text_.size()) {
        text_ = inserted;
    } else {
        text_.replace(position, length, inserted);
    }
}

void TEdit::MoveCursor(qsizetype position, bool select) {
    // Even a move to the same place ends the step, so typing before and after it is undone
    // separately.
    history_.Separate();
    cursor_ = std::clamp<qsizetype>(position, 0, text_.size());
    // With `select` the anchor stays, and the selection spans from it to the new cursor.
    if (!select) anchor_ = cursor_;
    KeepCursorInView();
    RestartBlinking();
    update();
    ReportCursor();
}

// A selection takes precedence, and `position` is then ignored. At either end of the text
// `position` equals the cursor, and nothing is recorded.
void TEdit::DeleteTo(qsizetype position) {
    if (hasSelectedText()) {
        ReplaceSelection(QString());
    } else if (position != cursor_) {
        Replace(std::min(position, cursor_), std::abs(position - cursor_), QString());
    }
}

// Goes over a whole grapheme: from before an "e" followed by a combining accent it moves 2 units.
// Only the next 64 units are searched, in place and without a copy, so the cost doesn't grow with
// the text. At the end it returns the text's size.
qsizetype TEdit::NextCharacter(qsizetype from) const {
    const qsizetype length = std::min(kNeighbourhood, text_.size() - from);
    if (length <= 0) return text_.size();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text_.constData() + from, length);
    const qsizetype next = finder.toNextBoundary();
    // The finder gives -1 when it finds no boundary; the move then covers the stretch searched.
    return from + (next > 0 ? next : length);
}

qsizetype TEdit::PreviousCharacter(qsizetype from) const {
    const qsizetype start = std::max<qsizetype>(0, from - kNeighbourhood);
    if (from <= 0) return 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text_.constData() + start, from - start);
    // Starts the search at the end of the stretch, which is `from`, to go backwards from there.
    finder.setPosition(from - start);
    const qsizetype previous = finder.toPreviousBoundary();
    return start + std::max<qsizetype>(0, previous);
}

// Skips the run at `from`, then the blanks after it. In "foo  bar" 0 leads to 5, the start of
// "bar"; from 3, on a blank, it is also 5. "foo.bar" stops at 3 and 4, because the dot is a run of
// its own.
qsizetype TEdit::NextWord(qsizetype from) const {
    qsizetype i = from;
    if (i < text_.size() && KindOf(text_.at(i)) != CharacterKind::Blank) {
        const CharacterKind kind = KindOf(text_.at(i));
        while (i < text_.size() && KindOf(text_.at(i)) == kind) ++i;
    }
    while (i < text_.size() && KindOf(text_.at(i)) == CharacterKind::Blank) ++i;
    return i;
}

// The mirror of NextWord, blanks first: in "foo  bar" 8 leads to 5, and 5 leads to 0.
qsizetype TEdit::PreviousWord(qsizetype from) const {
    qsizetype i = from;
    while (i > 0 && KindOf(text_.at(i - 1)) == CharacterKind::Blank) --i;
    if (i > 0) {
        const CharacterKind kind = KindOf(text_.at(i - 1));
        while (i > 0 && KindOf(text_.at(i - 1)) == kind) --i;
    }
    return i;
}

// Returns whether the key was used. The first match wins, so the platform's standard keys come
// before the plain Backspace and typed text, and Ctrl+Backspace before Backspace. In a read-only
// box the deleting keys are still used up without effect, while typed characters return false and
// go on to the parent.
bool TEdit::HandleKey(QKeyEvent* event) {
    using Key = QKeySequence;
    const qsizetype end = text_.size();
    const bool control = event->modifiers() & Qt::ControlModifier;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return false;  // for the default button
    if (event == Key::Undo) {
        undo();
    } else if (event == Key::Redo) {
        redo();
    } else if (event == Key::SelectAll) {
        selectAll();
    } else if (event == Key::Copy) {
        copy();
    } else if (event == Key::Paste) {
        paste();
    } else if (event == Key::Cut) {
        cut();
    } else if (event == Key::MoveToStartOfLine || event == Key::MoveToStartOfBlock) {
        MoveCursor(0, false);
    } else if (event == Key::MoveToEndOfLine || event == Key::MoveToEndOfBlock) {
        MoveCursor(end, false);
    } else if (event == Key::SelectStartOfLine || event == Key::SelectStartOfBlock) {
        MoveCursor(0, true);
    } else if (event == Key::SelectEndOfLine || event == Key::SelectEndOfBlock) {
        MoveCursor(end, true);
    } else if (event == Key::MoveToNextChar) {
        // A selection collapses to its edge instead of moving on from the cursor: with 2 to 5
        // selected, Right goes to 5 and Left to 2, whichever end the cursor is at.
        MoveCursor(hasSelectedText() ? selectionEnd() : NextCharacter(cursor_), false);
    } else if (event == Key::MoveToPreviousChar) {
        MoveCursor(hasSelectedText() ? selectionStart() : PreviousCharacter(cursor_), false);
    } else if (event == Key::SelectNextChar) {
        MoveCursor(NextCharacter(cursor_), true);
    } else if (event == Key::SelectPreviousChar) {
        MoveCursor(PreviousCharacter(cursor_), true);
    } else if (event == Key::MoveToNextWord || event == Key::SelectNextWord) {
        MoveCursor(NextWord(cursor_), event == Key::SelectNextWord);
    } else if (event == Key::MoveToPreviousWord || event == Key::SelectPreviousWord) {
        MoveCursor(PreviousWord(cursor_), event == Key::SelectPreviousWord);
    } else if (event == Key::Delete) {
        if (!readOnly_) DeleteTo(NextCharacter(cursor_));
    } else if (event == Key::DeleteEndOfWord) {
        if (!readOnly_) DeleteTo(NextWord(cursor_));
    } else if (event == Key::DeleteStartOfWord || (control && event->key() == Qt::Key_Backspace)) {
        if (!readOnly_) DeleteTo(PreviousWord(cursor_));
    } else if (event->key() == Qt::Key_Backspace) {
        // One code point back, so that an accent typed last goes alone.
        const bool pair = cursor_ >= 2 && text_.at(cursor_ - 1).isLowSurrogate() && text_.at(cursor_ - 2).isHighSurrogate();
        // A surrogate pair is one code point and goes as a whole. Delete, by contrast, removes the
        // full grapheme after the cursor.
        if (!readOnly_) DeleteTo(std::max<qsizetype>(0, cursor_ - (pair ? 2 : 1)));
    } else if (!readOnly_ && TypesText(event)) {
        ReplaceSelection(event->text(), true);
    } else {
        return false;
    }
    return true;
}

// Tells Qt which keys the box wants for itself before a shortcut of the window can take them. Keys
// that change text are claimed only when the box is editable, so a read-only box leaves them to
// the shortcuts.
bool TEdit::OverridesShortcut(QKeyEvent* event) const {
    using Key = QKeySequence;
    for (const Key::StandardKey key :
         {Key::Copy, Key::SelectAll, Key::MoveToNextWord, Key::MoveToPreviousWord, Key::MoveToStartOfLine,
          Key::MoveToEndOfLine, Key::SelectNextWord, Key::SelectPreviousWord, Key::SelectStartOfLine,
          Key::SelectEndOfLine, Key::SelectStartOfBlock, Key::SelectEndOfBlock}) {
        if (event == key) return true;
    }
    for (const Key::StandardKey key : {Key::Paste, Key::Cut, Key::Redo, Key::Undo}) {
        if (event == key) return !readOnly_;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // Combinations with Alt are left alone here, so button mnemonics work while the box has the
    // focus.
    if (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier && modifiers != Qt::KeypadModifier) return false;
    switch (event->key()) {
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Left:
        case Qt::Key_Right:
            return true;
        case Qt::Key_Delete:
        case Qt::Key_Backspace:
            return !readOnly_;
        default:
            // Qt numbers its non-character keys from Key_Escape up, so what lies below it is a
            // character key.
            return event->key() < Qt::Key_Escape && !readOnly_;  // a character typed
    }
}

bool TEdit::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Accepting makes Qt deliver the key as an ordinary key press, which HandleKey then gets.
        if (OverridesShortcut(key)) key->accept();
    }
    return QWidget::event(event);
}

void TEdit::keyPressEvent(QKeyEvent* event) {
    if (!HandleKey(event)) {
        // An ignored key goes on to the parent widget, which is how Enter reaches a dialog's
        // default button.
        event->ignore();
        return;
    }
    event->accept();
    // Where the platform has a separate mouse selection, as X11 does, it follows what the keys
    // selected.
    if (QGuiApplication::clipboard()->supportsSelection()) CopyTo(QClipboard::Selection);
}

void TEdit::inputMethodEvent(QInputMethodEvent* event) {
    if (readOnly_) {
        event->ignore();
        return;
    }
    // An empty commit with a replacement length is a request to delete.
    if (!event->commitString().isEmpty() || event->replacementLength() > 0) {
        if (hasSelectedText()) {
            ReplaceSelection(event->commitString());
        } else {
            // The replacement start counts from the cursor and may be negative: with the cursor at
            // 5, a start of -2 and a length of 2 replace positions 3 and 4. Both values are
            // clamped, as the input method may ask for more than the text holds.
            const qsizetype start = std::clamp<qsizetype>(cursor_ + event->replacementStart(), 0, text_.size());
            Replace(start, std::min<qsizetype>(event->replacementLength(), text_.size() - start), event->commitString());
        }
    }
    event->accept();
}

QVariant TEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
    // Input methods see the text around the cursor, never all of it.
    const qsizetype around = std::max<qsizetype>(0, cursor_ - kSurroundingText / 2);
    // Turns a position in the text into one in the excerpt. With the cursor at 1000 the excerpt
    // starts at 872, so the cursor is reported as 128, and an anchor at 0 as 0. Every position
    // reported must be converted this way to match ImSurroundingText.
    const auto local = [&](qsizetype index) { return static_cast<int>(std::clamp(index - around, qsizetype{0}, kSurroundingText)); };
    switch (query) {
        case Qt::ImEnabled:
            return !readOnly_;
        case Qt::ImCursorRectangle:
            return CursorRect();
        case Qt::ImFont:
            return font();
        case Qt::ImCursorPosition:
            return local(cursor_);
        case Qt::ImAnchorPosition:
            return local(anchor_);
        case Qt::ImSurroundingText:
            return text_.mid(around, kSurroundingText);
        case Qt::ImCurrentSelection:
            return selectedText();
        case Qt::ImMaximumTextLength:
            return QVariant();  // no limit
        default:
            return QWidget::inputMethodQuery(query);
    }
}

void TEdit::mousePressEvent(QMouseEvent* event) {
    // Worked out before any move, because MoveCursor may scroll the text under the pointer.
    const qsizetype at = PositionAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton) {
        selectingByMouse_ = true;
        MoveCursor(at, event->modifiers() & Qt::ShiftModifier);
    } else if (event->button() == Qt::MiddleButton && !readOnly_ && QGuiApplication::clipboard()->supportsSelection()) {
        // Drops the selection first, so the text goes in at the click and replaces nothing.
        MoveCursor(at, false);
        insert(QGuiApplication::clipboard()->text(QClipboard::Selection));
    }
    event->accept();
}

void TEdit::mouseMoveEvent(QMouseEvent* event) {
    // The flag limits dragging to presses that began in this box and weren't a double click.
    if (selectingByMouse_ && (event->buttons() & Qt::LeftButton)) MoveCursor(PositionAt(event->position().toPoint()), true);
}

void TEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    selectingByMouse_ = false;
    if (QGuiApplication::clipboard()->supportsSelection()) CopyTo(QClipboard::Selection);
}

void TEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || text_.isEmpty()) return;
    // A click behind the last character counts as on it. The text isn't empty here, so the index
    // is at least 0.
    const qsizetype at = std::min(PositionAt(event->position().toPoint()), text_.size() - 1);
    const CharacterKind kind = KindOf(text_.at(at));
    qsizetype start = at, end = at;
    while (start > 0 && KindOf(text_.at(start - 1)) == kind) --start;
    while (end < text_.size() && KindOf(text_.at(end)) == kind) ++end;
    anchor_ = start;
    MoveCursor(end, true);
    // Otherwise a slight move before the button is released would shrink the selection to the
    // pointer.
    selectingByMouse_ = false;
}

void TEdit::contextMenuEvent(QContextMenuEvent* event) {
    auto* menu = new QMenu(this);
    // popup() returns at once, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto add = [&](const QString& text, QKeySequence::StandardKey key, bool enabled, auto action) {
        const QString shortcut = QKeySequence(key).toString(QKeySequence::NativeText);
        // Text after a tab is shown in the menu's shortcut column. "Delete" passes UnknownKey,
        // which has no key text, and gets no tab.
        QAction* item = menu->addAction(shortcut.isEmpty() ? text : text + QLatin1Char('\t') + shortcut);
        // Fixed when the menu opens; it isn't updated while the menu is up.
        item->setEnabled(enabled);
        connect(item, &QAction::triggered, this, action);
    };
    if (!readOnly_) {
        add(QStringLiteral("&Undo"), QKeySequence::Undo, isUndoAvailable(), [this] { undo(); });
        add(QStringLiteral("&Redo"), QKeySequence::Redo, isRedoAvailable(), [this] { redo(); });
        menu->addSeparator();
        add(QStringLiteral("Cu&t"), QKeySequence::Cut, hasSelectedText(), [this] { cut(); });
    }
    add(QStringLiteral("&Copy"), QKeySequence::Copy, hasSelectedText(), [this] { copy(); });
    if (!readOnly_) {
        add(QStringLiteral("&Paste"), QKeySequence::Paste, !QGuiApplication::clipboard()->text().isEmpty(), [this] { paste(); });
        add(QStringLiteral("Delete"), QKeySequence::UnknownKey, hasSelectedText(), [this] { ReplaceSelection(QString()); });
    }
    menu->addSeparator();
    add(QStringLiteral("Select All"), QKeySequence::SelectAll, !text_.isEmpty(), [this] { selectAll(); });
    menu->popup(event->globalPos());
}

void TEdit::focusInEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    // Arriving by keyboard selects everything, ready to be typed over. A mouse click doesn't, as
    // the press sets the cursor itself.
    if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason) &&
        !hasSelectedText()) {
        selectAll();
    }
    RestartBlinking();
    update();
    QWidget::focusInEvent(event);
}

void TEdit::focusOutEvent(QFocusEvent* event) {
    // The selection survives a switch to another window or an open popup; without this the box's
    // own context menu would have nothing left to copy or cut.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) deselect();
    blink_.stop();
    update();
    QWidget::focusOutEvent(event);
}

// Called after each edit or move so that the cursor is visible right away and stays so for a full
// half period.
void TEdit::RestartBlinking() {
    cursorShown_ = true;
    blink_.stop();
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    // The flash time covers one cycle, on and off: 1000 ms toggles every 500. Below 2 the half
    // would be 0, so no timer runs and the cursor stays lit.
    if (hasFocus() && !readOnly_ && flashTime >= 2) blink_.start(flashTime / 2, this);
}

void TEdit::timerEvent(QTimerEvent* event) {
    if (event->timerId() != blink_.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    cursorShown_ = !cursorShown_;
    // Repaints only the strip around the cursor; if that is out of view the rectangle is empty and
    // nothing is repainted.
    update(CursorRect());
}

// Painting, text placement and size hints all start from this option, so that the style gives them
// the same frame.
QStyleOptionFrame TEdit::FrameOption() const {
    QStyleOptionFrame option;
    option.initFrom(this);
    option.rect = contentsRect();
    option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (readOnly_) option.state |= QStyle::State_ReadOnly;
    option.features = QStyleOptionFrame::None;
    return option;
}

QRect TEdit::TextArea() const {
    const QStyleOptionFrame option = FrameOption();
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const int height = fontMetrics().height();
    // An odd pixel goes above the text: 20 pixels of room and a font of 15 leave 3 above and 2
    // below.
    return QRect(contents.x() + kHorizontalMargin, contents.y() + (contents.height() - height + 1) / 2,
                 contents.width() - 2 * kHorizontalMargin, height);
}

// Keeps the scroll position if it can and moves it only as far as needed. The width is set first
// because the calls after it measure against it.
void TEdit::KeepCursorInView() {
    // One pixel kept for the cursor at the right edge.
    view_.SetWidth(std::max(0, TextArea().width() - 1));
    // No empty room at the right while text is scrolled out at the left.
    qsizetype first = std::min(view_.First(), view_.FirstToEndAt(text_, text_.size()));
    // A cursor left of the view becomes the first character shown.
    if (cursor_ < first) first = cursor_;
    view_.Show(text_, first);
    // Now only a cursor beyond the right edge is left; the text is scrolled until it sits at that
    // edge.
    if (!view_.Shows(cursor_)) view_.Show(text_, view_.FirstToEndAt(text_, cursor_));
}

// Moves the view but not the cursor, so the next edit or cursor move scrolls back to the cursor.
void TEdit::ScrollTo(qsizetype index) {
    index = std::clamp<qsizetype>(index, 0, text_.size());
    if (view_.Shows(index)) return;
    view_.Show(text_, index < view_.First() ? index : view_.FirstToEndAt(text_, index));
    update();
}

QRect TEdit::CursorRect() const {
    const QRect area = TextArea();
    if (cursor_ < view_.First() || cursor_ > view_.End()) return QRect();
    const int x = area.x() + qRound(view_.X(cursor_));
    // Two pixels to each side of the cursor, so that a repaint covers one wider than a pixel and
    // the rounding of its place.
    return QRect(x - 2, area.y(), 5, area.height());
}

QRect TEdit::CharacterRect(qsizetype index) const {
    // `index` must be below End(), since the right side is taken from the position after it.
    if (index < view_.First() || index >= view_.End()) return QRect();
    const QRect area = TextArea();
    const int left = qRound(view_.X(index));
    const int right = qRound(view_.X(index + 1));
    return QRect(area.x() + left, area.y(), std::max(0, right - left), area.height()).intersected(area);
}

qsizetype TEdit::PositionAt(QPoint point) const {
    const qsizetype at = std::clamp<qsizetype>(view_.IndexAt(point.x() - TextArea().x()), 0, text_.size());
    // A place between the halves of a surrogate pair moves before the pair, so that an edit there
    // can't split it.
    return at > 0 && at < text_.size() && text_.at(at).isLowSurrogate() ? at - 1 : at;
}

void TEdit::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QStyleOptionFrame option = FrameOption();
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    // The layout reaches past the box on the right, so without the clip the text would run over
    // the frame.
    painter.setClipRect(style()->subElementRect(QStyle::SE_LineEditContents, &option, this));
    // The option's palette is in the colour group of the window's state.
    painter.setPen(option.palette.color(QPalette::Text));
    const bool cursorDrawn = hasFocus() && !readOnly_ && cursorShown_;
    // A cursor of -1 lies before the first character shown, and Draw then leaves it out.
    view_.Draw(painter, TextArea().topLeft(), option.palette, std::min(anchor_, cursor_), std::max(anchor_, cursor_),
               cursorDrawn ? cursor_ : -1, style()->pixelMetric(QStyle::PM_TextCursorWidth, &option, this));
}

// For a change of font, style or size, which alter the glyphs or the room for them. The font must
// be set before the text is laid out again.
void TEdit::Relayout() {
    view_.SetFont(font());
    KeepCursorInView();
    update();
}

void TEdit::resizeEvent(QResizeEvent* event) {
    Relayout();
    QWidget::resizeEvent(event);
}

void TEdit::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) Relayout();
    QWidget::changeEvent(event);
}

QSize TEdit::sizeHint() const {
    // Applies the style first, since it may change the font measured below.
    ensurePolished();
    const QFontMetrics metrics = fontMetrics();
    const int height = std::max(metrics.height(), 14) + 2 * kVerticalMargin;
    // Room for 17 letters "x". In height, a font of 12 pixels is raised to 14, which makes 16 with
    // the margins, before the style adds its frame.
    const int width = metrics.horizontalAdvance(QLatin1Char('x')) * 17 + 2 * kHorizontalMargin;
    const QStyleOptionFrame option = FrameOption();
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, height), this);
}

// Room for the font's widest character, without the least height of 14 that sizeHint applies.
QSize TEdit::minimumSizeHint() const {
    ensurePolished();
    const QFontMetrics metrics = fontMetrics();
    const int height = metrics.height() + 2 * kVerticalMargin;
    const QStyleOptionFrame option = FrameOption();
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option,
                                     QSize(metrics.maxWidth() + 2 * kHorizontalMargin, height), this);
}

// Must run after cursor and anchor are final, because it reports them as they stand.
void TEdit::ReportCursor() const {
    if (!QAccessible::isActive()) return;
    if (hasSelectedText()) {
        QAccessibleTextSelectionEvent event(const_cast<TEdit*>(this), selectionStart(), selectionEnd());
        // The cursor may be at either end of the selection, which start and end alone don't tell.
        event.setCursorPosition(static_cast<int>(cursor_));
        QAccessible::updateAccessibility(&event);
    } else {
        QAccessibleTextCursorEvent event(const_cast<TEdit*>(this), static_cast<int>(cursor_));
        QAccessible::updateAccessibility(&event);
    }
}

}  // namespace toolkit
