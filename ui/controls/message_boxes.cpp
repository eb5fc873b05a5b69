#include "ui/controls/message_boxes.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QShowEvent>

#include "ui/controls/active_window_restorer.h"
#include "ui/controls/centre_on_screen.h"
#include "ui/controls/guarded.h"

namespace toolkit {
namespace {

// A message box with one OK button, centred on the screen. Qt itself wraps
// a text wider than half the screen (or 500 pixels) at word boundaries.
class CentredMessageBox : public QMessageBox {
public:
    CentredMessageBox(Icon icon, const QString& title, const QString& text, QWidget* parent)
        : QMessageBox(icon, title, text, QMessageBox::Ok, parent) {
        setDefaultButton(QMessageBox::Ok);
        setEscapeButton(QMessageBox::Ok);
        setWindowModality(Qt::ApplicationModal);
    }

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);  // sizes the box to its text
        if (!event->spontaneous()) CentreOnScreen(*this);
    }
};

void ShowBox(QMessageBox::Icon icon, const QString& title, const QString& text, QWidget* parent) {
    const ActiveWindowRestorer restorer;  // outlives the box: acts once the box is gone
    CentredMessageBox box(icon, title, text, parent);
    box.exec();
}

}  // namespace

QString TitleFromProgramFile(const QString& programFile) {
    QString name = QFileInfo(programFile).fileName();
    const qsizetype stop = name.indexOf(QLatin1Char('.'));
    if (stop >= 0) name.truncate(stop);
    if (name.size() > 1) name = name.left(1) + name.mid(1).toLower();
    return name;
}

QString ApplicationTitle() {
    const QStringList arguments = QCoreApplication::arguments();
    return TitleFromProgramFile(arguments.isEmpty() ? QCoreApplication::applicationFilePath() : arguments.first());
}

void ShowWarning(QWidget* parent, const QString& message) {
    ShowBox(QMessageBox::Warning, QStringLiteral("Warning"), message, parent);
}

void ShowFailure(const std::exception& failure) {
    ShowBox(QMessageBox::Critical, ApplicationTitle(), QString::fromUtf8(failure.what()) + QLatin1Char('.'),
            QApplication::activeWindow());
}

void ShowUnknownFailure() {
    ShowBox(QMessageBox::Critical, ApplicationTitle(), QStringLiteral("Unknown failure."), QApplication::activeWindow());
}

}  // namespace toolkit
