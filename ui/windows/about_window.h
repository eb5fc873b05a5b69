#pragma once

#include "ui/controls/controls.h"
#include "ui/controls/form.h"

// The about window: a credit line, a contact address and the version on a
// black panel, and OK.
class TForm3 : public toolkit::TForm {
public:
    TForm3();

    toolkit::TButton* Button1;
    toolkit::TPanel* Panel1;
    toolkit::TLabel* Label1;
    toolkit::TLabel* Label2;
    toolkit::TLabel* Label3;
    toolkit::TLabel* Label4;
    toolkit::TLabel* Label5;
    toolkit::TLabel* Label6;
    toolkit::TLabel* Label10;
    toolkit::TLabel* Label11;
    toolkit::TLabel* Label12;
    toolkit::TLabel* Label7;

    void Button1Click(QObject* sender);

protected:
    void ApplyLayout() override;
    void BuildOnFirstShow() override;

private:
    struct Placed {
        toolkit::TLabel* label;
        int left;
        int top;
    };
    std::vector<Placed> labels_;
    double FitForFonts() const;
};

extern TForm3* Form3;
