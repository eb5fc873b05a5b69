// Quantivo: the desktop unit converter.

#include <malloc.h>

#include <QApplication>
#include <cstdlib>

#include "app/accessibility_bridge_connection.h"
#include "app/platform_choice.h"
#include "app/session_bus.h"
#include "number/decimal_separator.h"
#include "ui/Unit1.h"
#include "ui/program_windows.h"
#include "ui/toolkit/after_first_frame.h"
#include "ui/toolkit/application_icon.h"
#include "ui/toolkit/style.h"

int main(int argc, char** argv) {
    if (const char* platform = app::PreferredPlatform(std::getenv("DISPLAY"), std::getenv("QT_QPA_PLATFORM"), argc, argv))
        setenv("QT_QPA_PLATFORM", platform, 1);
    const quantivo::BusSetUp buses = quantivo::SetUpBuses(argc, argv);
    QApplication application(argc, argv);
    quantivo::StartAccessibilityBridge(buses);
    QApplication::setStyle(new toolkit::TStyle);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Quantivo"));
    quantivo::ReadDecimalSeparatorFromLocale();

    // Owned here until the event loop ends; the first window is the main one.
    const ProgramWindows windows;

    Form1->show();
    // The icon is for the window manager and the task bar; the window
    // appears without waiting for its pictures to be unpacked and sent.
    // Then the memory that start-up used only for a while, those pictures
    // among it, goes back to the system.
    toolkit::AfterFirstFrame(Form1, [] {
        QApplication::setWindowIcon(toolkit::ApplicationIcon());
        malloc_trim(0);
    });
    return QApplication::exec();
}
