#include "ui/accessibility/accessible_interfaces.h"

#include <QAccessible>
#include <QPlainTextEdit>

#include "ui/accessibility/accessible_button.h"
#include "ui/accessibility/accessible_combo_box.h"
#include "ui/accessibility/accessible_containers.h"
#include "ui/accessibility/edit_box_accessible.h"
#include "ui/accessibility/memo_accessible.h"
#include "ui/controls/controls.h"
#include "ui/controls/form.h"
#include "ui/edit_box/edit_box.h"

namespace toolkit {
namespace {

// Qt asks with each class name of the object, the most derived first; ours
// come before those of Qt's widgets that Qt's own factory knows.
QAccessibleInterface* MakeInterface(const QString&, QObject* object) {
    if (auto* form = qobject_cast<Window*>(object)) return new AccessibleForm(form);
    if (auto* panel = qobject_cast<Panel*>(object)) return new AccessiblePanel(panel);
    if (auto* button = qobject_cast<Button*>(object)) return new AccessibleButton(button);
    if (auto* box = dynamic_cast<ComboBox*>(object)) return new AccessibleComboBox(box);
    if (auto* edit = qobject_cast<EditBox*>(object)) return MakeEditBoxAccessible(edit);
    if (auto* memo = qobject_cast<QPlainTextEdit*>(object)) return MakeMemoAccessible(memo);
    return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() {
    static const bool installed = [] {
        QAccessible::installFactory(MakeInterface);
        return true;
    }();
    (void)installed;
}

}  // namespace toolkit
