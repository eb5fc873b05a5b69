/*
 * Gives Qt widgets a fixed look and their own click rules: a bevelled panel, a label, a list box,
 * a combo box and a push button. The panel paints itself whole from its caption and bevel
 * settings. The list box lets Qt handle a mouse or key event first, then compares the selected row
 * with the one noted before, so Click comes from user input and not from Select. The button turns
 * Enter and its mnemonic key into ordinary clicks.
 */
#include "ui/toolkit/controls.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcutEvent>

namespace toolkit {

TPanel::TPanel(QWidget* parent, Bevel inner, int bevelWidth) : QWidget(parent), inner_(inner), bevelWidth_(bevelWidth) {
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
}

void TPanel::SetBevelWidth(int width) {
    bevelWidth_ = width;
    update();
}

void TPanel::SetCaption(const QString& caption) {
    caption_ = caption;
    update();
}

// The order matters: the black fill covers the whole panel, the caption goes over it, and the
// bevels come last so that a long caption can't run over them.
void TPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (!caption_.isEmpty()) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(rect(), Qt::AlignCenter, caption_);
    }
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Dark);
    // Each bevel: bevelWidth lines, light on the top and left edges of a
    // raised one, dark on a lowered one, and the other way round below.
    auto drawBevel = [&](QRect area, bool raised) {
        // `area` is the lambda's own copy and shrinks by one pixel a side for each line. With a
        // width of 2 the outer bevel takes pixels 0 and 1 from the edge, and the returned
        // rectangle starts the inner bevel at pixel 2. A width of 0 draws nothing.
        for (int i = 0; i < bevelWidth_; ++i) {
            painter.setPen(raised ? light : dark);
            painter.drawLine(area.topLeft(), area.topRight());
            painter.drawLine(area.topLeft(), area.bottomLeft());
            // Drawn second, so the top right and bottom left corner pixels take this colour.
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

TLabel::TLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

TListBox::TListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    // Lets Qt measure one entry and use its size for the others, so the entries must all have the
    // same height.
    setUniformItemSizes(true);
}

void TListBox::Clear() { clear(); }

void TListBox::Append(std::string_view text) {
    // Each byte becomes one character, as Latin-1 maps them, so UTF-8 text would come out garbled.
    // The length is passed along because a string_view need not end in a null.
    addItem(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
}

void TListBox::Select(int index) { setCurrentRow(index); }

int TListBox::SelectedIndex() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.first());
}

// With Ctrl held, Qt would deselect the entry clicked on. Turning that into a plain selection
// means that a click on an entry can't leave the list with nothing selected.
QItemSelectionModel::SelectionFlags TListBox::selectionCommand(const QModelIndex& index, const QEvent* event) const {
    const QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
    if (command & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle)) {
        return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    }
    return command;
}

void TListBox::mousePressEvent(QMouseEvent* event) {
    QListWidget::mousePressEvent(event);
    // Comes after Qt's own handling, so a slot asking SelectedIndex() gets the new entry. Unlike a
    // drag or a key, a press on the entry already selected reports Click again; one below the last
    // entry doesn't.
    if (event->button() == Qt::LeftButton && itemAt(event->position().toPoint()) != nullptr) emit Click();
}

void TListBox::mouseMoveEvent(QMouseEvent* event) {
    // Dragging with the button held selects the entries passed over.
    const int before = SelectedIndex();
    QListWidget::mouseMoveEvent(event);
    if (event->buttons() & Qt::LeftButton) ReportIfMoved(before);
}

void TListBox::keyPressEvent(QKeyEvent* event) {
    const int before = SelectedIndex();
    QListWidget::keyPressEvent(event);
    ReportIfMoved(before);
}

// A key that changes nothing, such as Down on the last entry, stays silent, and so does a
// selection that went away (-1).
void TListBox::ReportIfMoved(int rowBefore) {
    if (SelectedIndex() != rowBefore && SelectedIndex() >= 0) emit Click();
}

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    setInsertPolicy(QComboBox::NoInsert);
    // No size-adjust policy: the box has a fixed place and size, and
    // setting one would build the drop-down list's popup at once rather
    // than when the list first drops down.
}

void TComboBox::Clear() { clear(); }

void TComboBox::Append(std::string_view text) {
    addItem(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
}

void TComboBox::Select(int index) { setCurrentIndex(index); }

int TComboBox::SelectedIndex() const { return currentIndex(); }

TButton::TButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) { setAutoDefault(false); }

// An auto-default button would answer Enter by itself, but the constructor turns that off, so
// Enter is handled here. The keypad's Enter carries KeypadModifier, which is masked out; Enter
// with Ctrl, Shift or Alt goes on to Qt.
void TButton::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

// When several widgets share a mnemonic, Qt marks the shortcut as ambiguous and would only move
// the focus between them. Here the key always clicks: with "&Save" and "&Sort" in one window,
// Alt+S clicks whichever comes first in the tab order while it is enabled and visible.
bool TButton::event(QEvent* event) {
    if (event->type() != QEvent::Shortcut) return QPushButton::event(event);
    const auto* shortcut = static_cast<QShortcutEvent*>(event);
    if (!shortcut->isAmbiguous()) {
        click();
        return true;
    }
    // The first button along the window's tab order that bears this key.
    QWidget* const start = window();
    // The focus chain is a ring, so the walk ends when it is back at the window.
    for (QWidget* w = start->nextInFocusChain(); w != start; w = w->nextInFocusChain()) {
        auto* button = qobject_cast<QPushButton*>(w);
        if (button != nullptr && button->isEnabled() && button->isVisible() &&
            QKeySequence::mnemonic(button->text()) == shortcut->key()) {
            button->click();
            return true;
        }
    }
    // No push button matched, so the one that got the shortcut is clicked.
    click();
    return true;
}

}  // namespace toolkit
