#include "ui/toolkit/accessible_interfaces.h"

#include <QAccessible>
#include <QPlainTextEdit>

#include "ui/toolkit/accessible_button.h"
#include "ui/toolkit/accessible_combo_box.h"
#include "ui/toolkit/accessible_containers.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/edit_box.h"
#include "ui/toolkit/edit_box_accessible.h"
#include "ui/toolkit/form.h"
#include "ui/toolkit/memo_accessible.h"

namespace toolkit {
namespace {

// Qt asks with each class name of the object, the most derived first; ours
// come before those of Qt's widgets that Qt's own factory knows.
QAccessibleInterface* MakeInterface(const QString&, QObject* object) {
    if (auto* form = qobject_cast<TForm*>(object)) return new AccessibleForm(form);
    if (auto* panel = qobject_cast<TPanel*>(object)) return new AccessiblePanel(panel);
    if (auto* button = qobject_cast<TButton*>(object)) return new AccessibleButton(button);
    if (auto* box = dynamic_cast<TComboBox*>(object)) return new AccessibleComboBox(box);
    if (auto* edit = qobject_cast<TEdit*>(object)) return MakeEditBoxAccessible(edit);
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
