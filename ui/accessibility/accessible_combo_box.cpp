/*
 * Presents a combo box to assistive technology as a control with a popup, one child and a
 * read-only text. The text methods start from the box's current text, turn character offsets into
 * UTF-16 units and turn the results back into characters. The three questions about a piece around
 * an offset meet in Answer, which hands them to AnswerTextQuestion. State looks for the list
 * without creating it, while child() goes through view(), which creates it if need be.
 */
#include "ui/accessibility/accessible_combo_box.h"

#include <QAbstractItemView>
#include <algorithm>

#include "ui/accessibility/accessible_text.h"
#include "ui/controls/controls.h"
#include "ui/accessibility/text_boundaries.h"

namespace toolkit {

namespace {

// Whether the list is dropped down, without making it.
bool Dropped(const ComboBox* box) {
    // view() would build the list on its first call, so a mere question about state searches the
    // children instead; null means the list has not been made and so cannot be open.
    const auto* list = box->findChild<QAbstractItemView*>();
    return list != nullptr && list->isVisible();
}

}  // namespace

AccessibleComboBox::AccessibleComboBox(ComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

ComboBox* AccessibleComboBox::Box() const { return static_cast<ComboBox*>(widget()); }

QString AccessibleComboBox::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Value) return Box()->currentText();
    return QAccessibleWidget::text(kind);
}

QAccessible::State AccessibleComboBox::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.hasPopup = true;
    const bool shown = Dropped(Box());
    state.expandable = true;
    state.expanded = shown;
    state.collapsed = !shown;
    return state;
}

// The list is made when first asked for, as when it first drops down.
int AccessibleComboBox::childCount() const { return 1; }

QAccessibleInterface* AccessibleComboBox::child(int index) const {
    return index == 0 ? QAccessible::queryAccessibleInterface(Box()->view()) : nullptr;
}

int AccessibleComboBox::indexOfChild(const QAccessibleInterface* child) const {
    // Searching rather than calling view() keeps a question about some other child from making the
    // list.
    return child != nullptr && child->object() == Box()->findChild<QAbstractItemView*>() ? 0 : -1;
}

QStringList AccessibleComboBox::actionNames() const {
    return QStringList{showMenuAction(), pressAction()} << QAccessibleWidget::actionNames();
}

void AccessibleComboBox::doAction(const QString& action) {
    // Both names toggle: either one opens a closed list and closes an open one.
    if (action == showMenuAction() || action == pressAction()) {
        if (Dropped(Box())) {
            Box()->hidePopup();
        } else {
            Box()->showPopup();
        }
        return;
    }
    QAccessibleWidget::doAction(action);
}

void* AccessibleComboBox::interface_cast(QAccessible::InterfaceType type) {
    // The cast has to come before the pointer turns into void*: the text interface is a second
    // base, at another address than the first.
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

void AccessibleComboBox::selection(int, int* start, int* end) const { *start = *end = 0; }

QString AccessibleComboBox::text(int start, int end) const {
    const QString shown = Box()->currentText();
    const bool pairs = HasSurrogatePairs(shown);
    const qsizetype from = CharactersToUnits(shown, pairs, std::max(start, 0));
    const qsizetype to = CharactersToUnits(shown, pairs, std::max(end, 0));
    // An end before the start gives an empty text; without the max, a length of -1 would make
    // mid() return everything to the end. In "a", an emoji and "b", characters 1 to 2 are units 1
    // to 3, the whole emoji.
    return Carried(shown.mid(from, std::max<qsizetype>(0, to - from)));
}

int AccessibleComboBox::characterCount() const {
    const QString shown = Box()->currentText();
    return UnitsToCharacters(shown, HasSurrogatePairs(shown), shown.size());
}

QString AccessibleComboBox::attributes(int, int* start, int* end) const {
    *start = 0;  // one run without attributes
    *end = characterCount();
    return QString();
}

QString AccessibleComboBox::Answer(int question, int offset, QAccessible::TextBoundaryType boundary, int* start,
                                   int* end) const {
    const QString shown = Box()->currentText();
    const bool pairs = HasSurrogatePairs(shown);
    // The cursor is given as 0, as cursorPosition() reports, so an offset of -2 asks about the
    // start. Negative offsets go in unconverted for AnswerTextQuestion to resolve, and a -1 it
    // sets for a missing piece survives the conversion below.
    const QString piece =
        AnswerTextQuestion(static_cast<TextQuestion>(question), shown, IsSegmentedLocally(shown), 0,
                           offset < 0 ? offset : static_cast<int>(CharactersToUnits(shown, pairs, offset)), boundary,
                           start, end);
    *start = UnitsToCharacters(shown, pairs, *start);
    *end = UnitsToCharacters(shown, pairs, *end);
    return Carried(piece);
}

QString AccessibleComboBox::textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                                         int* end) const {
    return Answer(static_cast<int>(TextQuestion::At), offset, boundary, start, end);
}

QString AccessibleComboBox::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                                             int* end) const {
    return Answer(static_cast<int>(TextQuestion::Before), offset, boundary, start, end);
}

QString AccessibleComboBox::textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                                            int* end) const {
    return Answer(static_cast<int>(TextQuestion::After), offset, boundary, start, end);
}

}  // namespace toolkit
