#include "ui/Unit2.h"

#include "ui/toolkit/guarded.h"

TForm2* Form2 = nullptr;

namespace {
constexpr int kClientWidth = 347;
constexpr int kClientHeight = 447;
}  // namespace

TForm2::TForm2() : TForm(kClientWidth, kClientHeight) {
    setFont(toolkit::DesignFont(QStringLiteral("MS Sans Serif"), 14));
    Panel1 = new toolkit::TPanel(this, toolkit::TPanel::Bevel::Raised, 2);
    Panel2 = new toolkit::TPanel(this, toolkit::TPanel::Bevel::Raised, 2);
    Memo1 = new QPlainTextEdit(Panel1);
    Button3 = new toolkit::TButton(QStringLiteral("&OK"), Panel2);
    Memo2 = new QPlainTextEdit(Panel1);
    for (QPlainTextEdit* memo : {Memo1, Memo2}) memo->setReadOnly(true);
    Memo1->setAccessibleName(QStringLiteral("Physical constants"));
    Memo2->setAccessibleName(QStringLiteral("Help"));
    Button3->setAccessibleName(QStringLiteral("OK"));
    connect(Button3, &QPushButton::clicked, this, toolkit::Guarded([this] { Button3Click(Button3); }));
    ApplyLayout();
}

void TForm2::ApplyLayout() {
    const toolkit::DesignScale& s = Scale();
    Panel1->setGeometry(s.Rect(0, 0, 347, 384));
    Panel2->setGeometry(s.Rect(0, 384, 347, 63));
    Memo1->setGeometry(s.Rect(4, 4, 339, 376));
    Memo2->setGeometry(s.Rect(4, 4, 339, 376));
    Button3->setGeometry(s.Rect(128, 20, 92, 30));
}

void TForm2::Button3Click(QObject*) { close(); }
