// Quantivo: the desktop unit converter.

#include <malloc.h>

#include <QApplication>
#include <cstdlib>

#include "app/after_first_frame.h"
#include "app/application_icon.h"
#include "app/platform_choice.h"
#include "desktop/accessibility_bus/bridge_connection.h"
#include "desktop/accessibility_bus/bus_plan.h"
#include "number/decimal_separator.h"
#include "ui/accessibility/accessible_interfaces.h"
#include "ui/accessibility/read_only_texts.h"
#include "ui/controls/style.h"
#include "ui/windows/main_window.h"
#include "ui/windows/program_windows.h"

int main(int argc, char** argv) {
    if (const char* platform = app::PreferredPlatform(std::getenv("DISPLAY"), std::getenv("QT_QPA_PLATFORM"), argc, argv))
        setenv("QT_QPA_PLATFORM", platform, 1);
    const quantivo::BusSetUp buses = quantivo::SetUpBuses(argc, argv);
    QApplication application(argc, argv);
    quantivo::StartAccessibilityBridge(buses, quantivo::GuardReadOnlyTexts);
    QApplication::setStyle(new toolkit::Style);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Quantivo"));
    quantivo::ReadDecimalSeparatorFromLocale();

    // Before any control exists, so that each gets the accessible object of ours.
    toolkit::InstallAccessibleInterfaces();
    // Owned here until the event loop ends; the first window is the main one.
    const ProgramWindows windows;

    windows.Main().show();
    // The icon is for the window manager and the task bar; the window
    // appears without waiting for its pictures to be unpacked and sent.
    // Then the memory that start-up used only for a while, those pictures
    // among it, goes back to the system.
    toolkit::AfterFirstFrame(&windows.Main(), [] {
        QApplication::setWindowIcon(toolkit::ApplicationIcon());
        malloc_trim(0);
    });
    return QApplication::exec();
}
