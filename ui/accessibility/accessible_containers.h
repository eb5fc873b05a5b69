#pragma once

#include <QAccessibleWidget>

namespace toolkit {

class Window;
class Panel;

// A window of ours: the application's frame for the main window, a dialog
// for the others (Qt presents every QDialog as a dialog).
class AccessibleForm : public QAccessibleWidget {
public:
    explicit AccessibleForm(Window* form);
    QAccessible::Role role() const override;
};

// A panel whose labels without visible text are left out: a screen reader
// would stop on each as an empty text.
class AccessiblePanel : public QAccessibleWidget {
public:
    explicit AccessiblePanel(Panel* panel);
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    QWidgetList PresentedChildren() const;
};

}  // namespace toolkit
