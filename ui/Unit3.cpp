#include "ui/Unit3.h"

#include "ui/toolkit/guarded.h"

TForm3* Form3 = nullptr;

namespace {

constexpr int kClientWidth = 347;
constexpr int kClientHeight = 447;
constexpr int kPanelWidth = 347;
constexpr int kPanelBevels = 2 * 4;  // outer and inner bevel, 4 each
constexpr int kRightMargin = 12;

}  // namespace

TForm3::TForm3() : TForm(kClientWidth, kClientHeight) {
    setFont(toolkit::DesignFont(14));
    Button1 = new toolkit::TButton(QStringLiteral("&OK"), this);
    Button1->setDefault(true);
    Button1->setAccessibleName(QStringLiteral("OK"));
    Panel1 = new toolkit::TPanel(this, toolkit::TPanel::Bevel::Raised, 4);
    Panel1->setAccessibleName(QStringLiteral("About Quantivo"));

    auto label = [&](const char* text, int left, int top, int fontHeight, bool bold) {
        auto* made = new toolkit::TLabel(QString::fromUtf8(text), toolkit::DesignFont(fontHeight, bold), Panel1);
        labels_.push_back({made, left, top});
        return made;
    };
    Label1 = label("2026 Quantivo", 30, 39, 28, true);
    Label2 = label("quantivo@example.org", 59, 79, 20, true);
    Label3 = label("", 79, 108, 20, true);
    Label4 = label("", 49, 138, 20, true);
    Label5 = label(" ", 59, 167, 20, true);
    Label6 = label("", 69, 197, 20, true);
    Label10 = label("TO ALL LAMERZ:", 77, 256, 20, true);
    Label11 = label("", 49, 286, 17, false);
    Label12 = label("", 30, 305, 17, false);
    Label7 = label("Version 1.0", 126, 353, 17, false);

    setTabOrder(Button1, Panel1);
    connect(Button1, &QPushButton::clicked, this, toolkit::Guarded([this] { Button1Click(Button1); }));
}

void TForm3::BuildOnFirstShow() {
    // Measuring the labels loads their three fonts, which only the shown
    // window needs; the fit may make the window larger before it is centred.
    SetFit(FitForFonts());
}

double TForm3::FitForFonts() const {
    // Each label must end inside the panel's bevels at this window's fonts.
    const toolkit::DesignScale base = toolkit::DesignScale::ForScreenOf(this);
    double fit = 1.0;
    for (const Placed& placed : labels_) {
        const int room = base.Px(kPanelWidth - kPanelBevels - kRightMargin - placed.left);
        fit = std::max(fit, static_cast<double>(placed.label->sizeHint().width()) / room);
    }
    return fit;
}

void TForm3::ApplyLayout() {
    const toolkit::DesignScale& s = Scale();
    Button1->setGeometry(s.Rect(120, 404, 92, 30));
    Panel1->setGeometry(s.Rect(0, 0, kPanelWidth, 395));
    Panel1->SetBevelWidth(std::max(1, s.Px(4)));
    for (const Placed& placed : labels_) {
        placed.label->move(s.Px(placed.left), s.Px(placed.top));
        placed.label->adjustSize();
    }
}

void TForm3::Button1Click(QObject*) { close(); }
