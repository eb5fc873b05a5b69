#include "ui/Unit3.h"

#include "ui/toolkit/guarded.h"

TForm3* Form3 = nullptr;

namespace {
constexpr int kClientWidth = 347;
constexpr int kClientHeight = 447;
}  // namespace

TForm3::TForm3() : TForm(kClientWidth, kClientHeight) {
    setFont(toolkit::DesignFont(QStringLiteral("MS Sans Serif"), 14));
    Panel1 = new toolkit::TPanel(this, toolkit::TPanel::Bevel::Raised, 4);
    Button1 = new toolkit::TButton(QStringLiteral("&OK"), this);
    Button1->setDefault(true);
    Button1->setAccessibleName(QStringLiteral("OK"));
    connect(Button1, &QPushButton::clicked, this, toolkit::Guarded([this] { Button1Click(Button1); }));
    ApplyLayout();
}

void TForm3::ApplyLayout() {
    const toolkit::DesignScale& s = Scale();
    Panel1->setGeometry(s.Rect(0, 0, 347, 395));
    Button1->setGeometry(s.Rect(120, 404, 92, 30));
}

void TForm3::Button1Click(QObject*) { close(); }
