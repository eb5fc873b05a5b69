#include "ui/controls/form.h"

#include <QKeyEvent>
#include <QWindow>

#include "ui/controls/active_window_restorer.h"
#include "ui/controls/centre_on_screen.h"

namespace toolkit {
namespace {

Window* mainWindow = nullptr;

}  // namespace

Window::Window(int clientWidth, int clientHeight)
    : QDialog(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      clientWidth_(clientWidth),
      clientHeight_(clientHeight),
      scale_(DesignScale::ForScreenOf(this)) {
    if (mainWindow == nullptr) mainWindow = this;
    setWindowTitle(QStringLiteral("Quantivo"));
    setSizeGripEnabled(false);
    setFixedSize(scale_.Px(clientWidth_), scale_.Px(clientHeight_));
}

Window::~Window() {
    if (mainWindow == this) mainWindow = nullptr;
}

bool Window::IsMainWindow() const { return mainWindow == this; }

void Window::SetFit(double fit) {
    scale_ = DesignScale::ForScreenOf(this, fit);
    setFixedSize(scale_.Px(clientWidth_), scale_.Px(clientHeight_));
    ApplyLayout();
}

void Window::SetMainWindow(QWidget* mainWindow) {
    mainWindow_ = mainWindow;
    // Qt on X11 writes WM_TRANSIENT_FOR only for windows of the dialog type.
    setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
}

void Window::ShowModal() {
    const ActiveWindowRestorer restorer;
    setWindowModality(Qt::ApplicationModal);
    exec();
}

void Window::showEvent(QShowEvent* event) {
    // Before Qt maps the window, which is when it writes the transient
    // parent for the window manager.
    if (mainWindow_ != nullptr && mainWindow_->windowHandle() != nullptr && windowHandle() != nullptr)
        windowHandle()->setTransientParent(mainWindow_->windowHandle());
    if (!shownBefore_ && !event->spontaneous()) {
        shownBefore_ = true;
        BuildOnFirstShow();
        CentreOnScreen(*this);
    }
    QDialog::showEvent(event);
}

void Window::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();  // a dialog would close itself here
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace toolkit
