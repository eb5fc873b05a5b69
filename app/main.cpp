// Quantivo: the desktop unit converter.

#include <QApplication>
#include <memory>

#include "core/decimal_separator.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/toolkit/after_first_frame.h"
#include "ui/toolkit/application_icon.h"
#include "ui/toolkit/style.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setStyle(new toolkit::TStyle);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Quantivo"));
    quantivo::ReadDecimalSeparatorFromLocale();

    // Created in this order and owned here until the event loop ends; the
    // first window is the main one.
    auto form1 = std::make_unique<TForm1>();
    Form1 = form1.get();
    auto form2 = std::make_unique<TForm2>();
    Form2 = form2.get();
    auto form3 = std::make_unique<TForm3>();
    Form3 = form3.get();

    Form1->show();
    // The icon is for the window manager and the task bar; the window
    // appears without waiting for its pictures to be decoded and sent.
    toolkit::AfterFirstFrame(Form1, [] { QApplication::setWindowIcon(toolkit::ApplicationIcon()); });
    return QApplication::exec();
}
