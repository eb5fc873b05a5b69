#include "ui/windows/program_windows.h"

ProgramWindows::ProgramWindows() {
    form1_ = std::make_unique<TForm1>();
    Form1 = form1_.get();
    form2_ = std::make_unique<TForm2>();
    Form2 = form2_.get();
    form2_->SetMainWindow(Form1);
    form3_ = std::make_unique<TForm3>();
    Form3 = form3_.get();
    form3_->SetMainWindow(Form1);
}

ProgramWindows::~ProgramWindows() {
    form3_.reset();
    Form3 = nullptr;
    form2_.reset();
    Form2 = nullptr;
    form1_.reset();
    Form1 = nullptr;
}
