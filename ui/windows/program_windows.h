#pragma once

#include <memory>

#include "ui/windows/about_window.h"
#include "ui/windows/main_window.h"
#include "ui/windows/texts_window.h"

// The program's three windows, created in the program's order, the main one
// first, and destroyed in the reverse order.
class ProgramWindows {
public:
    ProgramWindows();
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    MainWindow& Main() const { return *main_; }
    TextsWindow& Texts() const { return *texts_; }
    AboutWindow& About() const { return *about_; }

private:
    std::unique_ptr<MainWindow> main_;
    std::unique_ptr<TextsWindow> texts_;
    std::unique_ptr<AboutWindow> about_;
};
