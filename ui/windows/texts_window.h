#pragma once

#include <QPlainTextEdit>

#include "ui/controls/controls.h"
#include "ui/controls/form.h"

// The constants and help window: Constants and Help show it with one of
// its two memos visible. Its OK is neither default nor cancel, so Enter in
// a memo and Esc do nothing.
class TextsWindow : public toolkit::Window {
public:
    TextsWindow();

    toolkit::Panel* textPanel;
    toolkit::Panel* buttonPanel;
    toolkit::Button* okButton;

    // The memos are made when first asked for, by the window's first
    // showing at the latest: Qt's text control costs a font of its own
    // to build, which the program's start need not wait for.
    QPlainTextEdit* ConstantsMemo();
    QPlainTextEdit* HelpMemo();

    void CloseWindow();

protected:
    void ApplyLayout() override;
    void BuildOnFirstShow() override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void CreateMemos();

    QPlainTextEdit* constantsMemo_ = nullptr;
    QPlainTextEdit* helpMemo_ = nullptr;
    bool okHadFocus_ = false;
};

// The memos' texts, line by line.
QString ConstantsText();
QString HelpText();
