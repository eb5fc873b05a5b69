#include "ui/edit_box/edit_box.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleHints>
#include <algorithm>


namespace toolkit {

namespace {

// As a line edit: text a little in from the frame, centred in height.
constexpr int kHorizontalMargin = 2;
constexpr int kVerticalMargin = 1;

// A text's direction is that of its first letter; the search for it stops
// here, a line edit's own length limit, so that a change far into a long
// text costs nothing and one near its start little.
constexpr qsizetype kDirectionReach = 32767;

// Whether a text's first letter is a right-to-left one, as the text's own
// test says, passing quickly over the digits, blanks and signs that make
// up most of what the boxes hold: no letter lies below 'A', and before
// the first character beyond ASCII no isolate can have opened.
bool StartsRightToLeft(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'A') continue;
        if (c >= 0x80) return text.mid(i).isRightToLeft();
        if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')) return false;
    }
    return false;
}

}  // namespace

EditBox::EditBox(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setCursor(Qt::IBeamCursor);
    setBackgroundRole(QPalette::Base);
    setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed, QSizePolicy::LineEdit));
    setAcceptDrops(true);
    view_.SetFont(font());
}

void EditBox::setText(const QString& text) {
    DropPreedit();  // what an input method was composing no longer fits
    const bool hadSelection = hasSelectedText();
    history_.Clear();
    ApplyChange(0, text_.size(), text);
    cursor_ = anchor_ = text_.size();
    KeepCursorInView();
    update();
    ReportCursor(hadSelection);
    emit textChanged(text_);
}

void EditBox::clear() {
    DropPreedit();
    Replace(0, text_.size(), QString());
}

void EditBox::insert(const QString& text) { ReplaceSelection(text); }

void EditBox::setReadOnly(bool readOnly) {
    if (readOnly_ == readOnly) return;
    readOnly_ = readOnly;
    setAttribute(Qt::WA_InputMethodEnabled, !readOnly);
    RestartBlinking();
    update();
    QAccessible::State changed;
    changed.readOnly = changed.editable = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void EditBox::setCursorPosition(int position) { MoveCursor(position, false); }

int EditBox::selectionStart() const { return hasSelectedText() ? static_cast<int>(std::min(anchor_, cursor_)) : -1; }

int EditBox::selectionEnd() const { return hasSelectedText() ? static_cast<int>(std::max(anchor_, cursor_)) : -1; }

QString EditBox::selectedText() const {
    const qsizetype start = std::min(anchor_, cursor_);
    return text_.mid(start, std::max(anchor_, cursor_) - start);
}

void EditBox::setSelection(int start, int length) {
    CommitPreedit();
    anchor_ = std::clamp<qsizetype>(start, 0, text_.size());
    MoveCursor(anchor_ + length, true);
}

void EditBox::selectAll() {
    CommitPreedit();
    if (!text_.isEmpty()) history_.Separate();  // as a line edit, which selects from the start
    anchor_ = 0;
    MoveCursor(text_.size(), true);
}

void EditBox::deselect() { MoveCursor(cursor_, false); }

void EditBox::CopyTo(QClipboard::Mode mode) const {
    if (hasSelectedText()) QGuiApplication::clipboard()->setText(selectedText(), mode);
}

void EditBox::copy() const { CopyTo(QClipboard::Clipboard); }

void EditBox::cut() {
    if (readOnly_ || !hasSelectedText()) return;
    copy();
    ReplaceSelection(QString(), EditKind::Cut);
}

void EditBox::paste() { PasteFrom(QClipboard::Clipboard); }

void EditBox::PasteFrom(QClipboard::Mode mode) {
    if (readOnly_) return;
    const QString pasted = QGuiApplication::clipboard()->text(mode);
    if (pasted.isEmpty() && !hasSelectedText()) return;
    history_.Separate();  // a paste is one undo step of its own
    ReplaceSelection(pasted);
    history_.Separate();
}

void EditBox::undo() {
    DropPreedit();
    if (!isUndoAvailable()) return;
    const bool hadSelection = hasSelectedText();
    const TextChange& change = history_.Undo();
    ApplyChange(change.position, change.inserted.size(), change.removed);
    anchor_ = change.anchorBefore;
    cursor_ = change.cursorBefore;
    KeepCursorInView();
    RestartBlinking();
    update();
    ReportCursor(hadSelection);
    emit textChanged(text_);
}

void EditBox::redo() {
    DropPreedit();
    if (!isRedoAvailable()) return;
    const bool hadSelection = hasSelectedText();
    const TextChange& change = history_.Redo();
    ApplyChange(change.position, change.removed.size(), change.inserted);
    cursor_ = anchor_ = change.position + change.inserted.size();
    KeepCursorInView();
    RestartBlinking();
    update();
    ReportCursor(hadSelection);
    emit textChanged(text_);
}

void EditBox::Replace(qsizetype position, qsizetype length, const QString& inserted, EditKind kind) {
    const bool hadSelection = hasSelectedText();
    history_.Record({position, text_.mid(position, length), inserted, cursor_, anchor_}, kind);
    ApplyChange(position, length, inserted);
    cursor_ = anchor_ = position + inserted.size();
    KeepCursorInView();
    RestartBlinking();
    update();
    ReportCursor(hadSelection);
    updateMicroFocus();
    emit textChanged(text_);
}

void EditBox::ReplaceSelection(const QString& inserted, EditKind kind) {
    CommitPreedit();
    const qsizetype start = std::min(anchor_, cursor_);
    Replace(start, std::max(anchor_, cursor_) - start, inserted, kind);
}

void EditBox::ApplyChange(qsizetype position, qsizetype length, const QString& inserted) {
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
    if (position < kDirectionReach) {
        const bool rightToLeft = StartsRightToLeft(QStringView(text_).left(kDirectionReach));
        view_.SetDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    }
}

void EditBox::MoveCursor(qsizetype position, bool select) {
    CommitPreedit();
    const bool hadSelection = hasSelectedText();
    position = std::clamp<qsizetype>(position, 0, text_.size());
    if (position != cursor_) history_.Separate();
    cursor_ = position;
    if (!select) anchor_ = cursor_;
    KeepCursorInView();
    RestartBlinking();
    update();
    ReportCursor(select || hadSelection);
    updateMicroFocus();
}

void EditBox::DeleteTo(qsizetype position) {
    if (hasSelectedText()) {
        ReplaceSelection(QString(), EditKind::Cut);
    } else if (position != cursor_) {
        Replace(std::min(position, cursor_), std::abs(position - cursor_), QString(),
                position < cursor_ ? EditKind::Backspace : EditKind::Delete);
    }
}

void EditBox::DeleteWordTo(qsizetype position) {
    // Selected first, as a line edit does: undone, the word comes back
    // selected. A selection is taken on to the word's end from its cursor
    // end, and whatever it then holds goes, nothing if it has closed up.
    MoveCursor(position, true);
    DeleteTo(cursor_);
}

void EditBox::focusInEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason) &&
        !hasSelectedText()) {
        selectAll();
    }
    RestartBlinking();
    update();
    QWidget::focusInEvent(event);
}

void EditBox::focusOutEvent(QFocusEvent* event) {
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) deselect();
    blink_.stop();
    update();
    QWidget::focusOutEvent(event);
}

void EditBox::RestartBlinking() {
    cursorShown_ = true;
    blink_.stop();
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    if (hasFocus() && !readOnly_ && flashTime >= 2) blink_.start(flashTime / 2, this);
}

void EditBox::timerEvent(QTimerEvent* event) {
    if (event->timerId() == tripleClick_.timerId()) {
        tripleClick_.stop();
        return;
    }
    if (event->timerId() == dragWait_.timerId()) {
        StartDrag();  // held long enough in the selection, as a line edit does
        return;
    }
    if (event->timerId() != blink_.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    cursorShown_ = !cursorShown_;
    update(CursorRect());
}

QStyleOptionFrame EditBox::FrameOption() const {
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

QRect EditBox::TextArea() const {
    const QStyleOptionFrame option = FrameOption();
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const int height = view_.Height();
    return QRect(contents.x() + kHorizontalMargin, contents.y() + (contents.height() - height + 1) / 2,
                 contents.width() - 2 * kHorizontalMargin, height);
}

void EditBox::KeepCursorInView() {
    // One pixel kept for the cursor at the right edge.
    view_.SetWidth(std::max(0, TextArea().width() - 1));
    // No empty room at the right while text is scrolled out at the left.
    qsizetype first = std::min(view_.First(), view_.FirstToEndAt(text_, text_.size()));
    // The text stays where it is while the cursor is in view, as a line
    // edit's stays: a first character cut by the left edge too.
    const qreal cut = first == view_.First() && cursor_ > first ? view_.Cut() : 0;
    if (cursor_ < first) first = cursor_;
    view_.Show(text_, first, cut);
    if (!view_.Shows(cursor_)) view_.ShowToEndAt(text_, cursor_);
    if (!preedit_.isEmpty()) {
        const qreal x = view_.PreeditX(preeditCursor_);
        if (x < 0 || x > view_.Width()) view_.ShowToEndAt(text_, cursor_, preedit_.left(preeditCursor_));
    }
}

void EditBox::ScrollTo(qsizetype index) {
    index = std::clamp<qsizetype>(index, 0, text_.size());
    if (view_.Shows(index)) return;
    view_.Show(text_, index < view_.First() ? index : view_.FirstToEndAt(text_, index));
    update();
}

qreal EditBox::CursorX() const { return preedit_.isEmpty() ? view_.X(cursor_) : view_.PreeditX(preeditCursor_); }

QRect EditBox::CursorRect() const {
    if (cursor_ < view_.First() || cursor_ > view_.End()) return QRect();
    return CursorRectAt(CursorX());
}

QRect EditBox::CursorRectAt(qreal x) const {
    // As a line edit's: the laid-out line's height, from its top.
    const QRect area = TextArea();
    return QRect(area.x() + qRound(x) - 2, area.y() + view_.LineTop(), 5, view_.LineHeight() + 1);
}

QRect EditBox::CharacterRect(qsizetype index) const {
    if (index < view_.First() || index >= view_.End()) return QRect();
    const QRect area = TextArea();
    const int left = qRound(view_.X(index));
    const int right = qRound(view_.X(index + 1));
    return QRect(area.x() + left, area.y(), std::max(0, right - left), area.height()).intersected(area);
}

qsizetype EditBox::PositionAt(QPoint point) const {
    const qsizetype at = std::clamp<qsizetype>(view_.IndexAt(text_, point.x() - TextArea().x()), 0, text_.size());
    return at > 0 && at < text_.size() && text_.at(at).isLowSurrogate() ? at - 1 : at;
}

void EditBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QStyleOptionFrame option = FrameOption();
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    painter.setClipRect(style()->subElementRect(QStyle::SE_LineEditContents, &option, this));
    // The option's palette is in the colour group of the window's state.
    painter.setPen(option.palette.color(QPalette::Text));
    // An input method may hide the cursor in its composed text; a drag
    // over the box shows where a drop would go.
    const bool cursorDrawn = hasFocus() && !readOnly_ && cursorShown_ && (preedit_.isEmpty() || !preeditCursorHidden_);
    const qsizetype caret = dropCaret_ >= 0 ? dropCaret_ : cursorDrawn ? cursor_ : -1;
    view_.Draw(painter, TextArea().topLeft(), option.palette, std::min(anchor_, cursor_), std::max(anchor_, cursor_),
               caret, style()->pixelMetric(QStyle::PM_TextCursorWidth, &option, this), preeditCursor_);
}

void EditBox::Relayout() {
    view_.SetFont(font());
    KeepCursorInView();
    update();
}

void EditBox::resizeEvent(QResizeEvent* event) {
    Relayout();
    QWidget::resizeEvent(event);
}

void EditBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) Relayout();
    QWidget::changeEvent(event);
}

QSize EditBox::sizeHint() const {
    ensurePolished();
    const QFontMetrics metrics = fontMetrics();
    const int height = std::max(metrics.height(), 14) + 2 * kVerticalMargin;
    const int width = metrics.horizontalAdvance(QLatin1Char('x')) * 17 + 2 * kHorizontalMargin;
    const QStyleOptionFrame option = FrameOption();
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, height), this);
}

QSize EditBox::minimumSizeHint() const {
    ensurePolished();
    const QFontMetrics metrics = fontMetrics();
    const int height = metrics.height() + 2 * kVerticalMargin;
    const QStyleOptionFrame option = FrameOption();
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option,
                                     QSize(metrics.maxWidth() + 2 * kHorizontalMargin, height), this);
}

void EditBox::ReportCursor(bool selectionChanged) {
    // As a line edit: the selection whenever it is set, extended or gone
    // (a selection of -1 to -1 then), the cursor when it moved with nothing
    // selected.
    const bool cursorMoved = cursor_ != reportedCursor_;
    reportedCursor_ = cursor_;
    if (!QAccessible::isActive()) return;
    if (selectionChanged) {
        QAccessibleTextSelectionEvent event(this, selectionStart(), selectionEnd());
        event.setCursorPosition(static_cast<int>(cursor_));
        QAccessible::updateAccessibility(&event);
    }
    if (cursorMoved && !hasSelectedText()) {
        QAccessibleTextCursorEvent event(this, static_cast<int>(cursor_));
        QAccessible::updateAccessibility(&event);
    }
}

}  // namespace toolkit
