// The edit box's input: keys, input methods, the mouse and its menu.

#include "ui/edit_box/edit_box.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>

namespace toolkit {

namespace {

// How far around the cursor a grapheme or an input method looks.
constexpr qsizetype kNeighbourhood = 64;
constexpr qsizetype kSurroundingText = 256;

// The key events whose text a line edit types (Qt's own rule).
bool TypesText(const QKeyEvent* event) {
    const QString text = event->text();
    if (text.isEmpty()) return false;
    const QChar c = text.at(0);
    if (c.category() == QChar::Other_Format) return true;  // direction marks, joiners
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ShiftModifier | Qt::ControlModifier)) return false;
    return c.isPrint() || c.category() == QChar::Other_PrivateUse ||
           (c.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate());
}

bool IsModifierKey(int key) {
    switch (key) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Meta:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
        case Qt::Key_Hyper_L:
        case Qt::Key_Hyper_R:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock:
        case Qt::Key_ScrollLock:
            return true;
        default:
            return false;
    }
}

}  // namespace

qsizetype EditBox::NextCharacter(qsizetype from) const {
    const qsizetype length = std::min(kNeighbourhood, text_.size() - from);
    if (length <= 0) return text_.size();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text_.constData() + from, length);
    const qsizetype next = finder.toNextBoundary();
    return from + (next > 0 ? next : length);
}

qsizetype EditBox::PreviousCharacter(qsizetype from) const {
    const qsizetype start = std::max<qsizetype>(0, from - kNeighbourhood);
    if (from <= 0) return 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text_.constData() + start, from - start);
    finder.setPosition(from - start);
    const qsizetype previous = finder.toPreviousBoundary();
    return start + std::max<qsizetype>(0, previous);
}

qsizetype EditBox::CharacterToward(int arrow) const {
    // As a line edit: moving logically, the right arrow goes forward in a
    // left-to-right text and back in a right-to-left one; moving
    // visually, it goes right whatever the order of the characters there.
    if (moveStyle_ == Qt::VisualMoveStyle) return view_.VisualNeighbour(text_, cursor_, arrow > 0);
    return (arrow > 0) != IsRightToLeft() ? NextCharacter(cursor_) : PreviousCharacter(cursor_);
}

// Words are those of a line edit, whose text layout moves by them: over a
// run of the signs it takes as word separators, or else of anything but
// those and blanks, then over the blanks after it. Each character counts
// for itself alone, so a layout of the text from `from` on (back to it),
// as far as the move can go, moves as one of the whole text would; it is
// given twice as much text whenever the move runs to its end.
qsizetype EditBox::NextWord(qsizetype from) const {
    for (qsizetype reach = kNeighbourhood;; reach *= 2) {
        qsizetype end = std::min(text_.size(), from + reach);
        if (end < text_.size() && text_.at(end).isLowSurrogate()) ++end;
        const QTextLayout layout(text_.sliced(from, end - from));
        const qsizetype next = from + layout.nextCursorPosition(0, QTextLayout::SkipWords);
        if (next < end || end == text_.size()) return next;
    }
}

qsizetype EditBox::PreviousWord(qsizetype from) const {
    for (qsizetype reach = kNeighbourhood;; reach *= 2) {
        qsizetype start = std::max<qsizetype>(0, from - reach);
        if (start > 0 && text_.at(start).isLowSurrogate()) --start;
        const QTextLayout layout(text_.sliced(start, from - start));
        const qsizetype previous =
            start + layout.previousCursorPosition(static_cast<int>(from - start), QTextLayout::SkipWords);
        if (previous > start || start == 0) return previous;
    }
}

bool EditBox::HandleKey(QKeyEvent* event) {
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
        // On X11, Ctrl+Shift+Insert pastes the primary selection.
        const bool primary = event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) && event->key() == Qt::Key_Insert;
        PasteFrom(primary ? QClipboard::Selection : QClipboard::Clipboard);
    } else if (event == Key::Cut) {
        cut();
    } else if (event == Key::DeleteEndOfLine) {  // Ctrl+K on X11: cut to the end
        if (!readOnly_) {
            setSelection(static_cast<int>(cursor_), static_cast<int>(end - cursor_));
            cut();
        }
    } else if (event == Key::DeleteCompleteLine) {  // Ctrl+U on X11: cut the whole line
        if (!readOnly_) {
            selectAll();
            cut();
        }
    } else if (event == Key::MoveToStartOfLine || event == Key::MoveToStartOfBlock) {
        MoveCursor(0, false);
    } else if (event == Key::MoveToEndOfLine || event == Key::MoveToEndOfBlock) {
        MoveCursor(end, false);
    } else if (event == Key::SelectStartOfLine || event == Key::SelectStartOfBlock) {
        MoveCursor(0, true);
    } else if (event == Key::SelectEndOfLine || event == Key::SelectEndOfBlock) {
        MoveCursor(end, true);
    } else if (event == Key::MoveToNextChar) {
        MoveCursor(hasSelectedText() ? selectionEnd() : CharacterToward(+1), false);
    } else if (event == Key::MoveToPreviousChar) {
        MoveCursor(hasSelectedText() ? selectionStart() : CharacterToward(-1), false);
    } else if (event == Key::SelectNextChar) {
        MoveCursor(CharacterToward(+1), true);
    } else if (event == Key::SelectPreviousChar) {
        MoveCursor(CharacterToward(-1), true);
    } else if (event == Key::MoveToNextWord || event == Key::SelectNextWord) {
        // Ctrl with an arrow keeps to the text's order, in its direction.
        MoveCursor(IsRightToLeft() ? PreviousWord(cursor_) : NextWord(cursor_), event == Key::SelectNextWord);
    } else if (event == Key::MoveToPreviousWord || event == Key::SelectPreviousWord) {
        MoveCursor(IsRightToLeft() ? NextWord(cursor_) : PreviousWord(cursor_), event == Key::SelectPreviousWord);
    } else if (event == Key::Delete) {
        if (!readOnly_) DeleteTo(NextCharacter(cursor_));
    } else if (event == Key::DeleteEndOfWord) {
        if (!readOnly_) DeleteWordTo(NextWord(cursor_));
    } else if (event == Key::DeleteStartOfWord || (control && event->key() == Qt::Key_Backspace)) {
        if (!readOnly_) DeleteWordTo(PreviousWord(cursor_));
    } else if (event->key() == Qt::Key_Backspace) {
        // One code point back, so that an accent typed last goes alone.
        const bool pair = cursor_ >= 2 && text_.at(cursor_ - 1).isLowSurrogate() && text_.at(cursor_ - 2).isHighSurrogate();
        if (!readOnly_) DeleteTo(std::max<qsizetype>(0, cursor_ - (pair ? 2 : 1)));
    } else if (!readOnly_ && TypesText(event)) {
        ReplaceSelection(event->text(), EditKind::Typing);
    } else {
        return false;
    }
    return true;
}

bool EditBox::OverridesShortcut(QKeyEvent* event) const {
    using Key = QKeySequence;
    for (const Key::StandardKey key :
         {Key::Copy, Key::SelectAll, Key::MoveToNextWord, Key::MoveToPreviousWord, Key::MoveToStartOfLine,
          Key::MoveToEndOfLine, Key::SelectNextWord, Key::SelectPreviousWord, Key::SelectStartOfLine,
          Key::SelectEndOfLine, Key::SelectStartOfBlock, Key::SelectEndOfBlock}) {
        if (event == key) return true;
    }
    for (const Key::StandardKey key : {Key::Paste, Key::Cut, Key::Redo, Key::Undo, Key::DeleteCompleteLine}) {
        if (event == key) return !readOnly_;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers();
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
            return event->key() < Qt::Key_Escape && !readOnly_;  // a character typed
    }
}

bool EditBox::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (OverridesShortcut(key)) key->accept();
    }
    return QWidget::event(event);
}

void EditBox::keyPressEvent(QKeyEvent* event) {
    // A key that the input method let through ends its composing.
    if (!IsModifierKey(event->key())) CommitPreedit();
    if (!HandleKey(event)) {
        event->ignore();
        return;
    }
    event->accept();
    if (QGuiApplication::clipboard()->supportsSelection()) CopyTo(QClipboard::Selection);
}

void EditBox::inputMethodEvent(QInputMethodEvent* event) {
    if (readOnly_) {
        event->ignore();
        return;
    }
    // As a line edit: an event brings the whole of the composed text
    // anew, and input of any kind first takes the selection away.
    const QString commit = event->commitString();
    const bool input = !commit.isEmpty() || event->preeditString() != preedit_ || event->replacementLength() > 0;
    ClearPreedit();
    // Taken away, the selection runs on with the commit after it, one undo
    // step, as a removed selection does with what is typed next.
    if (input && hasSelectedText()) ReplaceSelection(QString(), EditKind::Cut);
    // The replacement is counted from the cursor; the cursor ends after
    // the committed text, or, without one, stays where the text it stood
    // by went.
    qsizetype after = cursor_;
    if (event->replacementStart() <= 0) {
        after += commit.size() - std::min(-event->replacementStart(), event->replacementLength());
    }
    const qsizetype start = std::clamp<qsizetype>(cursor_ + event->replacementStart(), 0, text_.size());
    const qsizetype length = std::clamp<qsizetype>(event->replacementLength(), 0, text_.size() - start);
    // A commit is typing: it runs on with the keys typed before it; a
    // replacement with nothing in its place is a removal.
    if (!commit.isEmpty() || length > 0) {
        // Selected first, as a line edit does: undone, the text replaced
        // comes back selected.
        if (length > 0) {
            anchor_ = start + length;
            cursor_ = start;
        }
        Replace(start, length, commit, commit.isEmpty() ? EditKind::Cut : EditKind::Typing);
    }
    after = std::clamp<qsizetype>(after, 0, text_.size());
    if (commit.isEmpty() && after != cursor_) cursor_ = anchor_ = after;

    // A selection the input method sets or takes away is told.
    bool selectionChanged = false;
    preedit_ = event->preeditString();
    preeditCursor_ = static_cast<int>(preedit_.size());
    QList<QTextLayout::FormatRange> formats;
    for (const QInputMethodEvent::Attribute& attribute : event->attributes()) {
        if (attribute.type == QInputMethodEvent::Selection) {
            // A selection in the text itself, anchor first.
            selectionChanged = selectionChanged || attribute.length != 0 || hasSelectedText();
            cursor_ = std::clamp<qsizetype>(attribute.start + attribute.length, 0, text_.size());
            anchor_ = attribute.length != 0 ? std::clamp<qsizetype>(attribute.start, 0, text_.size()) : cursor_;
        } else if (attribute.type == QInputMethodEvent::Cursor) {
            preeditCursor_ = std::clamp(attribute.start, 0, static_cast<int>(preedit_.size()));
            preeditCursorHidden_ = attribute.length == 0;
        } else if (attribute.type == QInputMethodEvent::TextFormat) {
            const QTextCharFormat format = qvariant_cast<QTextFormat>(attribute.value).toCharFormat();
            if (format.isValid()) formats.append({attribute.start, attribute.length, format});
        }
    }
    view_.SetPreedit(cursor_, preedit_, formats);
    KeepCursorInView();
    RestartBlinking();
    update();
    ReportCursor(selectionChanged);
    updateMicroFocus();
    event->accept();
}

void EditBox::ClearPreedit() {
    if (preedit_.isEmpty()) return;
    preedit_.clear();
    preeditCursor_ = 0;
    preeditCursorHidden_ = false;
    view_.SetPreedit(-1, QString(), {});
    KeepCursorInView();
    update();
}

void EditBox::CommitPreedit() {
    if (preedit_.isEmpty()) return;
    // The input method sends what it composed, or it is dropped, as a
    // line edit drops it; the input method serves the focused box alone.
    if (hasFocus()) QGuiApplication::inputMethod()->commit();
    ClearPreedit();
}

void EditBox::DropPreedit() {
    if (preedit_.isEmpty()) return;
    if (hasFocus()) QGuiApplication::inputMethod()->reset();
    ClearPreedit();
}

bool EditBox::SendMouseToInputMethod(QMouseEvent* event) {
    if (preedit_.isEmpty()) return false;
    const int offset = view_.PreeditOffsetAt(event->position().x() - TextArea().x());
    if (offset < 0) return false;
    if (event->type() == QEvent::MouseButtonRelease) QGuiApplication::inputMethod()->invokeAction(QInputMethod::Click, offset);
    event->accept();
    return true;
}

QVariant EditBox::inputMethodQuery(Qt::InputMethodQuery query) const {
    // Input methods see the text around the cursor, never all of it.
    const qsizetype around = std::max<qsizetype>(0, cursor_ - kSurroundingText / 2);
    const auto local = [&](qsizetype index) { return static_cast<int>(std::clamp(index - around, qsizetype{0}, kSurroundingText)); };
    switch (query) {
        case Qt::ImEnabled:
            return isEnabled() && !readOnly_;
        case Qt::ImReadOnly:
            return readOnly_;
        case Qt::ImCursorRectangle:
            return CursorRect();
        case Qt::ImAnchorRectangle: {
            if (!view_.Shows(anchor_) || !hasSelectedText()) return CursorRect();
            return CursorRectAt(view_.X(anchor_));
        }
        case Qt::ImFont:
            return font();
        case Qt::ImCursorPosition:
            return local(cursor_);
        case Qt::ImAnchorPosition:
            return local(anchor_);
        case Qt::ImAbsolutePosition:
            return static_cast<int>(cursor_);
        case Qt::ImSurroundingText:
            return text_.mid(around, kSurroundingText);
        case Qt::ImTextBeforeCursor:
            return text_.mid(around, cursor_ - around);
        case Qt::ImTextAfterCursor:
            return text_.mid(cursor_, kSurroundingText / 2);
        case Qt::ImCurrentSelection:
            return selectedText();
        case Qt::ImMaximumTextLength:
            return QVariant();  // no limit
        default:
            return QWidget::inputMethodQuery(query);
    }
}

void EditBox::mousePressEvent(QMouseEvent* event) {
    if (SendMouseToInputMethod(event)) return;
    CommitPreedit();
    const QPoint point = event->position().toPoint();
    const qsizetype at = PositionAt(point);
    if (event->button() == Qt::LeftButton) {
        pressedAt_ = point;
        // A third click soon after a double click, near it, selects all;
        // any other press in the selection waits for a drag, as in a line
        // edit.
        if (tripleClick_.isActive() && (point - doubleClickedAt_).manhattanLength() < QApplication::startDragDistance()) {
            selectingByMouse_ = true;
            selectAll();
        } else if (WaitForDrag(event)) {
            selectingByMouse_ = false;  // what follows drags the selection or leaves it
        } else {
            selectingByMouse_ = true;
            MoveCursor(at, event->modifiers() & Qt::ShiftModifier);
        }
    } else if (event->button() == Qt::MiddleButton) {
        // As in a line edit, read-only or not; the release pastes.
        MoveCursor(at, event->modifiers() & Qt::ShiftModifier);
    }
    event->accept();
}

void EditBox::mouseMoveEvent(QMouseEvent* event) {
    if (SendMouseToInputMethod(event) || MoveStartsDrag(event)) return;
    if (!selectingByMouse_ || !(event->buttons() & Qt::LeftButton)) return;
    const QPoint point = event->position().toPoint();
    // As a line edit: dragged well below where it was pressed, the mouse
    // selects to the end; well above, to the start.
    const int threshold = QGuiApplication::styleHints()->mouseQuickSelectionThreshold();
    if (threshold > 0 && point.y() > pressedAt_.y() + threshold) {
        MoveCursor(text_.size(), true);
    } else if (threshold > 0 && point.y() + threshold < pressedAt_.y()) {
        MoveCursor(0, true);
    } else {
        MoveCursor(PositionAt(point), true);
    }
}

void EditBox::mouseReleaseEvent(QMouseEvent* event) {
    if (SendMouseToInputMethod(event) || ReleaseEndsDragWait(event)) return;
    if (event->button() == Qt::MiddleButton && !readOnly_ && QGuiApplication::clipboard()->supportsSelection()) {
        MoveCursor(cursor_, false);
        insert(QGuiApplication::clipboard()->text(QClipboard::Selection));
        return;
    }
    if (event->button() != Qt::LeftButton) return;
    selectingByMouse_ = false;
    if (QGuiApplication::clipboard()->supportsSelection()) CopyTo(QClipboard::Selection);
}

void EditBox::mouseDoubleClickEvent(QMouseEvent* event) {
    CommitPreedit();
    if (event->button() != Qt::LeftButton) return;
    SelectWordAt(PositionAt(event->position().toPoint()));
    // The button is still down: a drag from here extends the selection.
    selectingByMouse_ = true;
    doubleClickedAt_ = event->position().toPoint();
    tripleClick_.start(QApplication::doubleClickInterval(), this);
}

void EditBox::SelectWordAt(qsizetype position) {
    // The word that ends or starts at the cursor position clicked, as a
    // line edit takes it: a click on a word's last character, on either
    // half, or on the first half of the blank after it selects the word.
    const qsizetype start = PreviousWord(std::min(position + 1, text_.size()));
    qsizetype end = NextWord(start);
    while (end > position && text_.at(end - 1).isSpace()) --end;
    MoveCursor(start, false);
    MoveCursor(end, true);
}

void EditBox::contextMenuEvent(QContextMenuEvent* event) {
    CommitPreedit();
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

QMenu* EditBox::createStandardContextMenu() {
    auto* menu = new QMenu(this);
    const auto add = [&](const QString& text, QKeySequence::StandardKey key, bool enabled, auto action) {
        const QString shortcut = QKeySequence(key).toString(QKeySequence::NativeText);
        QAction* item = menu->addAction(shortcut.isEmpty() ? text : text + QLatin1Char('\t') + shortcut);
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
        add(QStringLiteral("Delete"), QKeySequence::UnknownKey, hasSelectedText(), [this] { ReplaceSelection(QString(), EditKind::Other); });
    }
    menu->addSeparator();
    const bool allSelected = std::min(anchor_, cursor_) == 0 && std::max(anchor_, cursor_) == text_.size();
    add(QStringLiteral("Select All"), QKeySequence::SelectAll, !text_.isEmpty() && !allSelected, [this] { selectAll(); });
    return menu;
}

}  // namespace toolkit
