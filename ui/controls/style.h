#pragma once

#include <QProxyStyle>

namespace toolkit {

// The platform style with the program's few differences: drop-down lists
// open below their box rather than over it.
class Style : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
};

}  // namespace toolkit
