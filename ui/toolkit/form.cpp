#include "ui/toolkit/form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <algorithm>

#include "ui/toolkit/accessible_interfaces.h"

namespace toolkit {
namespace {

TForm* mainWindow = nullptr;

}  // namespace

TForm::TForm(int clientWidth, int clientHeight)
    : QDialog(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      clientWidth_(clientWidth),
      clientHeight_(clientHeight),
      scale_(DesignScale::ForScreenOf(this)) {
    // Before any control exists, so that each gets the accessible object of ours.
    InstallAccessibleInterfaces();
    if (mainWindow == nullptr) mainWindow = this;
    setWindowTitle(QStringLiteral("Quantivo"));
    setSizeGripEnabled(false);
    setFixedSize(scale_.Px(clientWidth_), scale_.Px(clientHeight_));
}

TForm::~TForm() {
    if (mainWindow == this) mainWindow = nullptr;
}

bool TForm::IsMainWindow() const { return mainWindow == this; }

void TForm::SetFit(double fit) {
    scale_ = DesignScale::ForScreenOf(this, fit);
    setFixedSize(scale_.Px(clientWidth_), scale_.Px(clientHeight_));
    ApplyLayout();
}

void TForm::ShowModal() {
    const QPointer<QWidget> active = QApplication::activeWindow();
    setWindowModality(Qt::ApplicationModal);
    exec();
    if (active != nullptr && active->isVisible()) active->activateWindow();
}

void TForm::showEvent(QShowEvent* event) {
    if (!shownBefore_ && !event->spontaneous()) {
        shownBefore_ = true;
        BuildOnFirstShow();
        if (const QScreen* screen = this->screen()) {
            // Centred with the half truncated, using the outer size; never
            // above or left of the screen.
            const QRect area = screen->geometry();
            const QSize outer = frameGeometry().size();
            move(area.x() + std::max(0, (area.width() - outer.width()) / 2),
                 area.y() + std::max(0, (area.height() - outer.height()) / 2));
        }
    }
    QDialog::showEvent(event);
}

void TForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();  // a dialog would close itself here
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace toolkit
