#pragma once

#include <QDialog>
#include <QPointer>

#include "ui/controls/design_scale.h"

namespace toolkit {

// A window of the program: fixed size, only a close button, captioned
// "Quantivo", centred on the screen when first shown and shown where it
// was left afterwards. Enter presses the default button (or the focused
// one), as in any dialog; Esc closes nothing.
class Window : public QDialog {
    Q_OBJECT

public:
    // `clientWidth` x `clientHeight` in design pixels (120 per inch).
    Window(int clientWidth, int clientHeight);
    ~Window() override;

    // The first window created is the application's main window, until it
    // is destroyed; the others are its dialogs.
    bool IsMainWindow() const;

    // Makes this a secondary window of `mainWindow`: the window manager
    // keeps it over that window and the task bar shows no entry of its own.
    void SetMainWindow(QWidget* mainWindow);

    // Shows the window modally in a nested event loop and returns when it
    // is closed; the other windows take no input meanwhile.
    void ShowModal();

    const DesignScale& Scale() const { return scale_; }

protected:
    // Re-lays the window out at `fit` times the screen's scale: for a font
    // that needs more room than the layout gives it.
    void SetFit(double fit);
    virtual void ApplyLayout() = 0;

    // Runs once, as the window is first shown and before it is centred:
    // the place for what only a visible window needs (its texts, its
    // fonts measured, its layout), so that creating it hidden stays cheap.
    virtual void BuildOnFirstShow() {}

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int clientWidth_;
    int clientHeight_;
    DesignScale scale_;
    bool shownBefore_ = false;
    QPointer<QWidget> mainWindow_;
};

}  // namespace toolkit
