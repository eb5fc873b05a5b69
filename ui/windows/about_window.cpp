/*
 * Shows a credit line, an address and a version as labels on a raised panel, above an OK button
 * that closes the window. The constructor creates the controls and records each label's position
 * in labels_; FitForFonts and ApplyLayout both walk that list, so a label added through the same
 * lambda is measured and placed with the rest. Sizes are in design units and become pixels through
 * a DesignScale.
 */
#include "ui/windows/about_window.h"

#include "ui/controls/guarded.h"

namespace {

constexpr int kClientWidth = 347;
constexpr int kClientHeight = 447;
constexpr int kPanelWidth = 347;
constexpr int kPanelBevels = 2 * 4;  // outer and inner bevel, 4 each
constexpr int kRightMargin = 12;

}  // namespace

AboutWindow::AboutWindow() : Window(kClientWidth, kClientHeight) {
    setFont(toolkit::DesignFont(14));
    okButton = new toolkit::Button(QStringLiteral("&OK"), this);
    okButton->setDefault(true);
    okButton->setAccessibleName(QStringLiteral("OK"));
    panel = new toolkit::Panel(this, toolkit::Panel::Bevel::Raised, 4);
    panel->setAccessibleName(QStringLiteral("About Quantivo"));

    auto label = [&](const char* text, int left, int top, int fontHeight, bool bold) {
        auto* made = new toolkit::Label(QString::fromUtf8(text), toolkit::DesignFont(fontHeight, bold), panel);
        // The position is relative to the panel, the label's parent; labels_ only refers to the
        // label.
        labels_.push_back({made, left, top});
        return made;
    };
    creditLabel = label("2026 Quantivo", 30, 39, 28, true);
    addressLabel = label("quantivo@example.org", 59, 79, 20, true);
    blankLabel1 = label("", 79, 108, 20, true);
    blankLabel2 = label("", 49, 138, 20, true);
    blankLabel3 = label(" ", 59, 167, 20, true);
    blankLabel4 = label("", 69, 197, 20, true);
    greetingLabel = label("TO ALL LAMERZ:", 77, 256, 20, true);
    blankLabel5 = label("", 49, 286, 17, false);
    blankLabel6 = label("", 30, 305, 17, false);
    versionLabel = label("Version 1.0", 126, 353, 17, false);

    setTabOrder(okButton, panel);
    connect(okButton, &QPushButton::clicked, this, toolkit::Guarded([this] { CloseWindow(); }));
}

void AboutWindow::BuildOnFirstShow() {
    // Measuring the labels loads their three fonts, which only the shown
    // window needs; the fit may make the window larger before it is centred.
    SetFit(FitForFonts());
}

double AboutWindow::FitForFonts() const {
    // Each label must end inside the panel's bevels at this window's fonts.
    const toolkit::DesignScale base = toolkit::DesignScale::ForScreenOf(this);
    // Starting at 1.0 lets long texts enlarge the window but never lets short ones shrink it.
    double fit = 1.0;
    for (const Placed& placed : labels_) {
        // A label at left 30 has 347 - 8 - 12 - 30 = 297 units; if a unit is one pixel, a text 330
        // pixels wide needs a fit of about 1.11.
        const int room = base.Px(kPanelWidth - kPanelBevels - kRightMargin - placed.left);
        fit = std::max(fit, static_cast<double>(placed.label->sizeHint().width()) / room);
    }
    return fit;
}

void AboutWindow::ApplyLayout() {
    const toolkit::DesignScale& s = Scale();
    okButton->setGeometry(s.Rect(120, 404, 92, 30));
    panel->setGeometry(s.Rect(0, 0, kPanelWidth, 395));
    panel->SetBevelWidth(std::max(1, s.Px(4)));
    for (const Placed& placed : labels_) {
        placed.label->move(s.Px(placed.left), s.Px(placed.top));
        placed.label->adjustSize();
    }
}

void AboutWindow::CloseWindow() { close(); }
