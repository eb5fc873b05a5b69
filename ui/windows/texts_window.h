#pragma once

#include <QPlainTextEdit>

#include "ui/controls/controls.h"
#include "ui/controls/form.h"

// The constants and help window: Constants and Help show it with one of
// its two memos visible. Its OK is neither default nor cancel, so Enter in
// a memo and Esc do nothing.
class TForm2 : public toolkit::TForm {
public:
    TForm2();

    toolkit::TPanel* Panel1;
    toolkit::TPanel* Panel2;
    toolkit::TButton* Button3;

    // The memos are made when first asked for, by the window's first
    // showing at the latest: Qt's text control costs a font of its own
    // to build, which the program's start need not wait for.
    QPlainTextEdit* Memo1();
    QPlainTextEdit* Memo2();

    void Button3Click(QObject* sender);

protected:
    void ApplyLayout() override;
    void BuildOnFirstShow() override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void CreateMemos();

    QPlainTextEdit* memo1_ = nullptr;
    QPlainTextEdit* memo2_ = nullptr;
    bool okHadFocus_ = false;
};

extern TForm2* Form2;

// The memos' texts, line by line.
QString ConstantsText();
QString HelpText();
