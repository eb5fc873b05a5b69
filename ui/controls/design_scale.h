#pragma once

#include <QFont>
#include <QRect>

class QWidget;

namespace toolkit {

// The windows are laid out in pixels at 120 per inch. A DesignScale turns
// those figures into device-independent pixels for the screen at hand, so
// every window keeps its proportions on every screen and scale factor.
class DesignScale {
public:
    // The screen's logical dpi / 120, grown by `fit` (at least 1) where the
    // fonts at hand need more room than the layout's own.
    explicit DesignScale(double logicalDpi, double fit = 1.0);

    static DesignScale ForScreenOf(const QWidget* widget, double fit = 1.0);

    int Px(int designPixels) const;
    QRect Rect(int left, int top, int width, int height) const;

private:
    double factor_;
};

// A font of the windows' one face, "MS Sans Serif", at `heightPixels`
// character height at 120 dpi; the face falls back to the system's
// sans-serif where that one is missing. Points scale with the screen's dpi
// by themselves.
QFont DesignFont(int heightPixels, bool bold = false);

}  // namespace toolkit
