// The edit box's drag and drop of text, as a line edit's: a press in the
// selection that moves far enough, or is held, drags the selected text;
// text dropped on an editable box goes in where it was dropped.

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>

#include "ui/edit_box/edit_box.h"

namespace toolkit {

bool EditBox::WaitForDrag(QMouseEvent* event) {
    if ((event->modifiers() & Qt::ShiftModifier) || !hasSelectedText()) return false;
    const qsizetype at = view_.CharacterAt(pressedAt_.x() - TextArea().x());
    if (at < selectionStart() || at >= selectionEnd()) return false;
    if (!dragWait_.isActive()) dragWait_.start(QApplication::startDragTime(), this);
    event->accept();
    return true;
}

bool EditBox::MoveStartsDrag(QMouseEvent* event) {
    if (!dragWait_.isActive() || !(event->buttons() & Qt::LeftButton)) return false;
    if ((event->position().toPoint() - pressedAt_).manhattanLength() > QApplication::startDragDistance()) StartDrag();
    return true;
}

bool EditBox::ReleaseEndsDragWait(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !dragWait_.isActive()) return false;
    // A click in the selection that dragged nothing: the selection goes,
    // the cursor stays.
    dragWait_.stop();
    deselect();
    return true;
}

void EditBox::StartDrag() {
    dragWait_.stop();
    CommitPreedit();
    if (!hasSelectedText()) return;
    const qsizetype start = selectionStart();
    const QString dragged = selectedText();
    auto* data = new QMimeData;
    data->setText(dragged);
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    // The editable box gives its text away unless Ctrl asks for a copy;
    // the read-only one only lends a copy.
    const Qt::DropAction action =
        readOnly_ ? drag->exec(Qt::CopyAction) : drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
    // Moved into this box, the drop has already moved it.
    if (action == Qt::MoveAction && !readOnly_ && drag->target() != this &&
        QStringView(text_).mid(start, dragged.size()) == dragged) {
        // Taken away as a removed selection is: what is typed next runs on with it.
        Replace(start, dragged.size(), QString(), EditKind::Cut);
    }
}

void EditBox::ShowDropCaret(qsizetype position) {
    if (dropCaret_ == position) return;
    dropCaret_ = position;
    update();
}

void EditBox::dragEnterEvent(QDragEnterEvent* event) { dragMoveEvent(event); }

void EditBox::dragMoveEvent(QDragMoveEvent* event) {
    if (readOnly_ || !event->mimeData()->hasFormat(QStringLiteral("text/plain"))) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    ShowDropCaret(PositionAt(event->position().toPoint()));
}

void EditBox::dragLeaveEvent(QDragLeaveEvent*) { ShowDropCaret(-1); }

void EditBox::dropEvent(QDropEvent* event) {
    ShowDropCaret(-1);
    CommitPreedit();
    const QString dropped = event->mimeData()->text();
    if (readOnly_ || dropped.isNull()) {
        event->ignore();
        return;
    }
    const qsizetype at = PositionAt(event->position().toPoint());
    const bool fromHere = event->source() == this;
    event->acceptProposedAction();
    if (fromHere && event->dropAction() == Qt::MoveAction && hasSelectedText()) {
        const qsizetype start = selectionStart();
        const qsizetype end = selectionEnd();
        if (at >= start && at <= end) return;  // dropped onto itself: nothing moves
        // One change, one undo step: the stretch from the first place to
        // the last, with the selection taken out and put in at the drop.
        const qsizetype from = std::min(start, at);
        const qsizetype to = std::max(end, at);
        QString stretch = text_.mid(from, to - from);
        const QString moved = stretch.mid(start - from, end - start);
        stretch.remove(start - from, end - start);
        const qsizetype into = (at < start ? at : at - moved.size()) - from;
        stretch.insert(into, moved);
        Replace(from, to - from, stretch);
        setSelection(static_cast<int>(from + into), static_cast<int>(moved.size()));
        return;
    }
    // A copy: in at the drop, and selected when it came from this box.
    if (fromHere) deselect();
    MoveCursor(at, false);
    insert(dropped);
    if (fromHere) setSelection(static_cast<int>(at), static_cast<int>(dropped.size()));
}

}  // namespace toolkit
