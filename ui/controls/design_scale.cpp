#include "ui/controls/design_scale.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace toolkit {

namespace {
constexpr double kDesignDpi = 120.0;
constexpr double kPointsPerInch = 72.0;
}  // namespace

DesignScale::DesignScale(double logicalDpi, double fit) : factor_(logicalDpi / kDesignDpi * std::max(fit, 1.0)) {}

DesignScale DesignScale::ForScreenOf(const QWidget* widget, double fit) {
    const QScreen* screen = widget->screen();
    return DesignScale(screen != nullptr ? screen->logicalDotsPerInchY() : 96.0, fit);
}

int DesignScale::Px(int designPixels) const { return static_cast<int>(std::lround(designPixels * factor_)); }

QRect DesignScale::Rect(int left, int top, int width, int height) const {
    // Scale the edges, not the sizes, so neighbours stay flush.
    const int x = Px(left), y = Px(top);
    return QRect(x, y, Px(left + width) - x, Px(top + height) - y);
}

QFont DesignFont(int heightPixels, bool bold) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(heightPixels * kPointsPerInch / kDesignDpi);
    font.setBold(bold);
    return font;
}

}  // namespace toolkit
