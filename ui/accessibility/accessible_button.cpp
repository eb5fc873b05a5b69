#include "ui/accessibility/accessible_button.h"

#include "ui/controls/controls.h"

namespace toolkit {
namespace {

// A caption as it is shown: each "&" marks the next character, "&&" shows one.
QString ShownCaption(const QString& caption) {
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && ++i == caption.size()) break;
        shown += caption[i];
    }
    return shown;
}

}  // namespace

AccessibleButton::AccessibleButton(TButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

TButton* AccessibleButton::Button() const { return static_cast<TButton*>(widget()); }

QString AccessibleButton::text(QAccessible::Text kind) const {
    switch (kind) {
        case QAccessible::Name:
            if (!Button()->accessibleName().isEmpty()) return Button()->accessibleName();
            return ShownCaption(Button()->text());
        case QAccessible::Accelerator:
            // As Qt's own button: the default one names the key that presses it anywhere in its window.
            if (Button()->isDefault()) return QKeySequence(Qt::Key_Enter).toString(QKeySequence::NativeText);
            return Button()->Accelerator().toString();
        default:
            return QAccessibleWidget::text(kind);
    }
}

QAccessible::State AccessibleButton::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.pressed = Button()->isDown();
    state.defaultButton = Button()->isDefault();
    return state;
}

QStringList AccessibleButton::actionNames() const {
    QStringList names;
    if (Button()->isEnabled()) names << pressAction();
    return names << QAccessibleWidget::actionNames();
}

void AccessibleButton::doAction(const QString& action) {
    if (action == pressAction()) {
        if (Button()->isEnabled()) Button()->animateClick();
        return;
    }
    QAccessibleWidget::doAction(action);
}

QStringList AccessibleButton::keyBindingsForAction(const QString& action) const {
    // An empty list, not an empty binding: Qt's bridge then asks text(Accelerator).
    if (action != pressAction() || Button()->Accelerator().isEmpty()) return {};
    return {Button()->Accelerator().toString()};
}

}  // namespace toolkit
