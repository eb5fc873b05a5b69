#pragma once

#include "units/catalogue.h"
#include "ui/controls/controls.h"
#include "ui/edit_box/edit_box.h"
#include "ui/controls/form.h"

// The main window: a category list, From and To lists, the input and
// result boxes, and Convert, Constants, About and Help.
class TForm1 : public toolkit::TForm {
public:
    TForm1();

    toolkit::TPanel* Panel1;
    toolkit::TLabel* Label1;
    toolkit::TListBox* ListBox1;
    toolkit::TLabel* Label2;
    toolkit::TLabel* Label3;
    toolkit::TComboBox* ComboBox1;
    toolkit::TComboBox* ComboBox2;
    toolkit::TEdit* Edit1;
    toolkit::TEdit* Edit2;
    toolkit::TButton* Button1;
    toolkit::TButton* Button2;
    toolkit::TButton* Button3;
    toolkit::TButton* Button4;

    void FormCreate(QObject* sender);
    void FormShow(QObject* sender);
    void ListBox1Click(QObject* sender);
    void Button1Click(QObject* sender);
    void Button2Click(QObject* sender);
    void Button3Click(QObject* sender);
    void Button4Click(QObject* sender);

protected:
    void ApplyLayout() override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();
    double FitForFonts() const;
};

extern TForm1* Form1;

// The category names, assigned when the main window is created.
extern quantivo::CategoryNameArray CategoryNames;
