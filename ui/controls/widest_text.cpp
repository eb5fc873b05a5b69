#include "ui/controls/widest_text.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QString>
#include <algorithm>
#include <array>
#include <vector>

namespace toolkit {

namespace {

// Kerning moves a text's width away from the sum of its characters' own
// advances by a pixel or so per pair; a text estimated this much narrower
// than the widest cannot be the widest.
constexpr double kKerningMargin = 0.1;

QString FromLatin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

int WidestLatin1TextWidth(const QFont& font, std::span<const std::string_view> texts) {
    // Measuring a text shapes it, which costs far more than adding up the
    // advances of its characters: rank all texts by that sum, then measure
    // only those that come near the widest.
    const QFontMetrics metrics(font);
    const QFontMetricsF summed(font);
    std::array<double, 256> advance;
    advance.fill(-1);
    std::vector<double> estimates;
    estimates.reserve(texts.size());
    double widestEstimate = 0;
    for (const std::string_view text : texts) {
        double sum = 0;
        for (const char c : text) {
            double& a = advance[static_cast<unsigned char>(c)];
            if (a < 0) a = summed.horizontalAdvance(QChar(static_cast<unsigned char>(c)));
            sum += a;
        }
        estimates.push_back(sum);
        widestEstimate = std::max(widestEstimate, sum);
    }
    int widest = 0;
    const double threshold = widestEstimate * (1 - kKerningMargin) - 2;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (estimates[i] >= threshold) widest = std::max(widest, metrics.horizontalAdvance(FromLatin1(texts[i])));
    }
    return widest;
}

}  // namespace toolkit
