#pragma once

#include <memory>

#include "ui/windows/main_window.h"
#include "ui/windows/texts_window.h"
#include "ui/windows/about_window.h"

// The program's three windows, created in the program's order and reachable
// through Form1, Form2 and Form3 while this lives; destroyed in the reverse
// order, after which those pointers are null again.
class ProgramWindows {
public:
    ProgramWindows();
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

private:
    std::unique_ptr<TForm1> form1_;
    std::unique_ptr<TForm2> form2_;
    std::unique_ptr<TForm3> form3_;
};
