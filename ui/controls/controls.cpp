#include "ui/controls/controls.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QShortcutEvent>

namespace toolkit {

Panel::Panel(QWidget* parent, Bevel inner, int bevelWidth) : QWidget(parent), inner_(inner), bevelWidth_(bevelWidth) {
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
}

void Panel::SetBevelWidth(int width) {
    bevelWidth_ = width;
    update();
}

void Panel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Dark);
    // Each bevel: bevelWidth lines, light on the top and left edges of a
    // raised one, dark on a lowered one, and the other way round below.
    auto drawBevel = [&](QRect area, bool raised) {
        for (int i = 0; i < bevelWidth_; ++i) {
            painter.setPen(raised ? light : dark);
            painter.drawLine(area.topLeft(), area.topRight());
            painter.drawLine(area.topLeft(), area.bottomLeft());
            painter.setPen(raised ? dark : light);
            painter.drawLine(area.bottomLeft(), area.bottomRight());
            painter.drawLine(area.topRight(), area.bottomRight());
            area.adjust(1, 1, -1, -1);
        }
        return area;
    };
    const QRect inside = drawBevel(rect(), true);
    drawBevel(inside, inner_ == Bevel::Raised);
}

Label::Label(const QString& text, const QFont& font, QWidget* parent) : QLabel(text, parent) {
    setFont(font);
    QPalette whiteText = palette();
    whiteText.setColor(QPalette::WindowText, Qt::white);
    setPalette(whiteText);
}

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    setUniformItemSizes(true);
    rows_ = new FixedRowHeight(itemDelegate(), 0, this);
    setItemDelegate(rows_);
    // Whatever the user does that selects an entry, by any button, drag or
    // key, reaches the selection model; only Select is the program's own.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &ListBox::ReportSelectionChange);
}

void ListBox::Clear() {
    const QScopedValueRollback byCode(selectingByCode_, true);
    clear();
}

void ListBox::Append(std::string_view text) {
    addItem(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
}

void ListBox::Select(int index) {
    const QScopedValueRollback byCode(selectingByCode_, true);
    setCurrentRow(index);
}

int ListBox::SelectedIndex() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.first());
}

void ListBox::SetItemHeight(int pixels) { rows_->SetHeight(pixels); }

QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex& index, const QEvent* event) const {
    const QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
    if (command & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle)) {
        return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    }
    return command;
}

void ListBox::mousePressEvent(QMouseEvent* event) {
    const unsigned raisedBefore = clicksRaised_;
    QListWidget::mousePressEvent(event);
    // A press on the entry already selected changes no selection, and is
    // a click all the same.
    const QListWidgetItem* pressed = itemAt(event->position().toPoint());
    if (clicksRaised_ == raisedBefore && pressed != nullptr && pressed->isSelected()) emit Click();
}

void ListBox::ReportSelectionChange() {
    if (selectingByCode_ || SelectedIndex() < 0) return;
    ++clicksRaised_;
    emit Click();
}

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    setInsertPolicy(QComboBox::NoInsert);
    // No size-adjust policy: the box has a fixed place and size, and
    // setting one would build the drop-down list's popup at once rather
    // than when the list first drops down.
}

void ComboBox::Clear() { clear(); }

void ComboBox::Append(std::string_view text) {
    addItem(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
}

void ComboBox::Select(int index) { setCurrentIndex(index); }

int ComboBox::SelectedIndex() const { return currentIndex(); }

void ComboBox::SetItemHeight(int pixels) {
    itemHeight_ = pixels;
    if (rows_ != nullptr) rows_->SetHeight(pixels);
}

void ComboBox::showPopup() {
    // The first drop-down builds the list; its rows get their height here.
    if (rows_ == nullptr) {
        QAbstractItemView* list = view();
        rows_ = new FixedRowHeight(list->itemDelegate(), itemHeight_, list);
        list->setItemDelegate(rows_);
    }
    QComboBox::showPopup();
}

namespace {

// The first button along the window's tab order whose caption marks `key`,
// of those that can be pressed.
QPushButton* FirstButtonMarking(QWidget* window, const QKeySequence& key) {
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
        auto* button = qobject_cast<QPushButton*>(w);
        if (button != nullptr && button->isEnabled() && button->isVisible() &&
            QKeySequence::mnemonic(button->text()) == key)
            return button;
    }
    return nullptr;
}

}  // namespace

// While a screen reader listens, Qt makes a button's accessible object as
// its text is set: set the caption once this is a Button, so that the
// object made is ours (the factory that the program installs first).
Button::Button(const QString& caption, QWidget* parent) : QPushButton(parent) {
    setText(caption);
    setAutoDefault(false);
}

QKeySequence Button::Accelerator() const {
    const QKeySequence marked = QKeySequence::mnemonic(text());
    if (marked.isEmpty()) return marked;
    const QPushButton* first = FirstButtonMarking(window(), marked);
    return first == nullptr || first == this ? marked : QKeySequence();
}

void Button::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

// The look only: Enter already presses the focused button. Qt's own
// auto-default buttons do the same within a dialog, but would also leave the
// last one focused as the window's default.
void Button::focusInEvent(QFocusEvent* event) {
    QPushButton::focusInEvent(event);
    if (event->reason() == Qt::PopupFocusReason || isDefault()) return;
    lentBy_ = nullptr;
    for (QPushButton* button : window()->findChildren<QPushButton*>()) {
        if (button->window() == window() && button->isDefault()) lentBy_ = button;
    }
    borrowed_ = true;
    setDefault(true);
    if (lentBy_ != nullptr) lentBy_->setDefault(false);
}

void Button::focusOutEvent(QFocusEvent* event) {
    if (event->reason() != Qt::PopupFocusReason && borrowed_) {
        borrowed_ = false;
        setDefault(false);
        if (lentBy_ != nullptr) lentBy_->setDefault(true);
        lentBy_ = nullptr;
    }
    QPushButton::focusOutEvent(event);
}

bool Button::event(QEvent* event) {
    if (event->type() != QEvent::Shortcut) return QPushButton::event(event);
    const auto* shortcut = static_cast<QShortcutEvent*>(event);
    QPushButton* pressed = shortcut->isAmbiguous() ? FirstButtonMarking(window(), shortcut->key()) : nullptr;
    (pressed != nullptr ? pressed : this)->click();
    return true;
}

}  // namespace toolkit
