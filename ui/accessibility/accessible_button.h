#pragma once

#include <QAccessibleWidget>

namespace toolkit {

class Button;

// A push button as a screen reader sees it, advertising as its shortcut
// only the accelerator that really presses it (Button::Accelerator), so
// a button whose marked letter an earlier button takes advertises none.
class AccessibleButton : public QAccessibleWidget {
public:
    explicit AccessibleButton(Button* button);

    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& action) override;
    QStringList keyBindingsForAction(const QString& action) const override;

private:
    Button* ButtonWidget() const;
};

}  // namespace toolkit
