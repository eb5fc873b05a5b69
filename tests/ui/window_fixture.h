#pragma once

#include <QApplication>
#include <QTest>
#include <memory>

#include "number/decimal_separator.h"
#include "ui/accessibility/accessible_interfaces.h"
#include "ui/windows/program_windows.h"
#include "ui/controls/style.h"

// Waits until `window` is the application's active window. QWidget's own
// isActiveWindow() (and so QTest::qWaitForWindowActive) also answers true
// while a window transient for it still holds the focus, as a closed
// secondary window does until its deactivation arrives; shortcuts go to
// the active window alone.
inline bool WaitUntilActive(QWidget* window) {
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

// Each test gets the program's three windows anew, created in the
// program's order, with the main window shown and active.
class WindowFixture {
protected:
    bool CreateWindows() {
        quantivo::SetDecimalSeparator('.');
        windows_ = std::make_unique<ProgramWindows>();
        Main()->show();
        QApplication::setActiveWindow(Main());
        return WaitUntilActive(Main());
    }

    void DestroyWindows() {
        windows_.reset();
    }

    MainWindow* Main() const { return &windows_->Main(); }
    TextsWindow* Texts() const { return &windows_->Texts(); }
    AboutWindow* About() const { return &windows_->About(); }

private:
    std::unique_ptr<ProgramWindows> windows_;
};

// A Qt Test main on the offscreen platform (unless another is asked for),
// with the program's style and accessible objects.
#define QUANTIVO_WINDOW_TEST_MAIN(TestClass)                                                  \
    int main(int argc, char** argv) {                                                         \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen"); \
        QApplication application(argc, argv);                                                 \
        QApplication::setStyle(new toolkit::Style);                                          \
        toolkit::InstallAccessibleInterfaces();                                               \
        TestClass test;                                                                       \
        return QTest::qExec(&test, argc, argv);                                               \
    }
