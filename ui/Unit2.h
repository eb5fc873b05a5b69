#pragma once

#include <QPlainTextEdit>

#include "ui/toolkit/controls.h"
#include "ui/toolkit/form.h"

// The constants and help window: one of its two memos shows at a time.
class TForm2 : public toolkit::TForm {
public:
    TForm2();

    toolkit::TPanel* Panel1;
    toolkit::TPanel* Panel2;
    QPlainTextEdit* Memo1;
    toolkit::TButton* Button3;
    QPlainTextEdit* Memo2;

    void Button3Click(QObject* sender);

protected:
    void ApplyLayout() override;
};

extern TForm2* Form2;
