#pragma once

#include <QApplication>
#include <QTest>
#include <memory>

#include "core/decimal_separator.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/toolkit/style.h"

// Each test gets the program's three windows anew, created in the
// program's order, with the main window shown and active.
class WindowFixture {
protected:
    bool CreateWindows() {
        quantivo::SetDecimalSeparator('.');
        form1_ = std::make_unique<TForm1>();
        Form1 = form1_.get();
        form2_ = std::make_unique<TForm2>();
        Form2 = form2_.get();
        form3_ = std::make_unique<TForm3>();
        Form3 = form3_.get();
        Form1->show();
        QApplication::setActiveWindow(Form1);
        return QTest::qWaitForWindowActive(Form1);
    }

    void DestroyWindows() {
        form3_.reset();
        form2_.reset();
        form1_.reset();
        Form1 = nullptr;
        Form2 = nullptr;
        Form3 = nullptr;
    }

private:
    std::unique_ptr<TForm1> form1_;
    std::unique_ptr<TForm2> form2_;
    std::unique_ptr<TForm3> form3_;
};

// A Qt Test main on the offscreen platform (unless another is asked for),
// with the program's style.
#define QUANTIVO_WINDOW_TEST_MAIN(TestClass)                                                  \
    int main(int argc, char** argv) {                                                         \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen"); \
        QApplication application(argc, argv);                                                 \
        QApplication::setStyle(new toolkit::TStyle);                                          \
        TestClass test;                                                                       \
        return QTest::qExec(&test, argc, argv);                                               \
    }
