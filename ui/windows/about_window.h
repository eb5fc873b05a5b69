#pragma once

#include "ui/controls/controls.h"
#include "ui/controls/form.h"

// The about window: a credit line, a contact address and the version on a
// black panel, and OK.
class AboutWindow : public toolkit::Window {
public:
    AboutWindow();

    toolkit::Button* okButton;
    toolkit::Panel* panel;
    toolkit::Label* creditLabel;
    toolkit::Label* addressLabel;
    toolkit::Label* blankLabel1;
    toolkit::Label* blankLabel2;
    toolkit::Label* blankLabel3;
    toolkit::Label* blankLabel4;
    toolkit::Label* greetingLabel;
    toolkit::Label* blankLabel5;
    toolkit::Label* blankLabel6;
    toolkit::Label* versionLabel;

    void CloseWindow();

protected:
    void ApplyLayout() override;
    void BuildOnFirstShow() override;

private:
    struct Placed {
        toolkit::Label* label;
        int left;
        int top;
    };
    std::vector<Placed> labels_;
    double FitForFonts() const;
};
