#pragma once

#include "ui/toolkit/controls.h"
#include "ui/toolkit/form.h"

// The about window.
class TForm3 : public toolkit::TForm {
public:
    TForm3();

    toolkit::TPanel* Panel1;
    toolkit::TButton* Button1;

    void Button1Click(QObject* sender);

protected:
    void ApplyLayout() override;
};

extern TForm3* Form3;
