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

AccessibleButton::AccessibleButton(Button* button) : QAccessibleWidget(button, QAccessible::Button) {}

Button* AccessibleButton::ButtonWidget() const { return static_cast<Button*>(widget()); }

QString AccessibleButton::text(QAccessible::Text kind) const {
    switch (kind) {
        case QAccessible::Name:
            if (!ButtonWidget()->accessibleName().isEmpty()) return ButtonWidget()->accessibleName();
            return ShownCaption(ButtonWidget()->text());
        case QAccessible::Accelerator:
            // As Qt's own button: the default one names the key that presses it anywhere in its window.
            if (ButtonWidget()->isDefault()) return QKeySequence(Qt::Key_Enter).toString(QKeySequence::NativeText);
            return ButtonWidget()->Accelerator().toString();
        default:
            return QAccessibleWidget::text(kind);
    }
}

QAccessible::State AccessibleButton::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.pressed = ButtonWidget()->isDown();
    state.defaultButton = ButtonWidget()->isDefault();
    return state;
}

QStringList AccessibleButton::actionNames() const {
    QStringList names;
    if (ButtonWidget()->isEnabled()) names << pressAction();
    return names << QAccessibleWidget::actionNames();
}

void AccessibleButton::doAction(const QString& action) {
    if (action == pressAction()) {
        if (ButtonWidget()->isEnabled()) ButtonWidget()->animateClick();
        return;
    }
    QAccessibleWidget::doAction(action);
}

QStringList AccessibleButton::keyBindingsForAction(const QString& action) const {
    // An empty list, not an empty binding: Qt's bridge then asks text(Accelerator).
    if (action != pressAction() || ButtonWidget()->Accelerator().isEmpty()) return {};
    return {ButtonWidget()->Accelerator().toString()};
}

}  // namespace toolkit
