/*
 * Gives windows a role by whether they are the main one, and panels a filtered list of children. A
 * panel's count, child and index lookups each build that list anew through PresentedChildren, so
 * their indices agree as long as the children and the label texts do not change between calls.
 */
#include "ui/accessibility/accessible_containers.h"

#include "ui/controls/controls.h"
#include "ui/controls/form.h"

namespace toolkit {

AccessibleForm::AccessibleForm(Window* form) : QAccessibleWidget(form, QAccessible::Dialog) {}

QAccessible::Role AccessibleForm::role() const {
    // Qt's AT-SPI bridge presents a Window as a frame.
    return static_cast<const Window*>(widget())->IsMainWindow() ? QAccessible::Window : QAccessible::Dialog;
}

AccessiblePanel::AccessiblePanel(Panel* panel) : QAccessibleWidget(panel) {}

QWidgetList AccessiblePanel::PresentedChildren() const {
    QWidgetList presented;
    for (QObject* object : widget()->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        // Layouts and other objects that are not widgets have no place in the list, and a child
        // that is a window, such as a dialog, is not part of the panel's content.
        if (child == nullptr || child->isWindow()) continue;
        const auto* label = dynamic_cast<const Label*>(child);
        if (label != nullptr && label->text().trimmed().isEmpty()) continue;
        presented.append(child);
    }
    return presented;
}

int AccessiblePanel::childCount() const { return static_cast<int>(PresentedChildren().size()); }

QAccessibleInterface* AccessiblePanel::child(int index) const {
    const QWidgetList presented = PresentedChildren();
    return index >= 0 && index < presented.size() ? QAccessible::queryAccessibleInterface(presented.at(index))
                                                  : nullptr;
}

int AccessiblePanel::indexOfChild(const QAccessibleInterface* child) const {
    QObject* const object = child != nullptr ? child->object() : nullptr;
    // The type check makes the static_cast below valid. A widget that PresentedChildren left out
    // gives -1 too, from indexOf.
    if (object == nullptr || !object->isWidgetType()) return -1;
    return static_cast<int>(PresentedChildren().indexOf(static_cast<QWidget*>(object)));
}

}  // namespace toolkit
