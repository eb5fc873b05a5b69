#pragma once

#include <QAccessibleWidget>

namespace toolkit {

class TForm;
class TPanel;

// A window of ours: the application's frame for the main window, a dialog
// for the others (Qt presents every QDialog as a dialog).
class AccessibleForm : public QAccessibleWidget {
public:
    explicit AccessibleForm(TForm* form);
    QAccessible::Role role() const override;
};

// A panel whose labels without visible text are left out: a screen reader
// would stop on each as an empty text.
class AccessiblePanel : public QAccessibleWidget {
public:
    explicit AccessiblePanel(TPanel* panel);
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    QWidgetList PresentedChildren() const;
};

}  // namespace toolkit
