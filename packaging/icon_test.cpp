// The icon: compiled into the program at every size as the PNGs kept in
// data/icons/hicolor (installed and compiled in) have it, and those PNGs
// still drawn from the SVG.

#include <QGuiApplication>
#include <QImage>
#include <QTest>
#include <cstdlib>

#include "app/application_icon.h"

namespace {

constexpr int kSizes[] = {16, 32, 48, 64, 128, 256};

// Rendering may round an edge's shade differently; a changed drawing
// moves or recolours whole shapes.
constexpr int kMostChannelDifference = 32;

QString KeptPng(int size) {
    return QStringLiteral(QUANTIVO_ICON_DIR "/%1x%1/apps/quantivo.png").arg(size);
}

int ChannelDifference(QRgb a, QRgb b) {
    const int differences[] = {qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b)),
                               qAbs(qBlue(a) - qBlue(b)), qAbs(qAlpha(a) - qAlpha(b))};
    int most = 0;
    for (const int d : differences) most = qMax(most, d);
    return most;
}

}  // namespace

class IconTest : public QObject {
    Q_OBJECT

private slots:
    void compiledIconIsEveryKeptPicture() {
        // Each size the kept PNG itself, pixel for pixel, and not one
        // scaled from another size.
        const QIcon icon = toolkit::ApplicationIcon();
        QVERIFY(!icon.isNull());
        QList<QSize> sizes;
        for (const int size : kSizes) sizes << QSize(size, size);
        QCOMPARE(icon.availableSizes(), sizes);
        for (const int size : kSizes) {
            const QImage kept = QImage(KeptPng(size)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QVERIFY2(!kept.isNull(), qPrintable(KeptPng(size)));
            const QImage compiled = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QCOMPARE(compiled.size(), QSize(size, size));
            QCOMPARE(compiled, kept);
        }
        // Between sizes, the next larger picture scaled down.
        QCOMPARE(icon.pixmap(24).size(), QSize(24, 24));
        QCOMPARE(icon.pixmap(512).size(), QSize(256, 256));
    }

    void keptPngsMatchTheSvg() {
        const QByteArray rendered = qgetenv("QUANTIVO_RENDERED_ICONS");
        QVERIFY2(!rendered.isEmpty(), "QUANTIVO_RENDERED_ICONS names no directory of fresh renderings");
        for (const int size : kSizes) {
            const QImage kept = QImage(KeptPng(size)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
            const QImage fresh =
                QImage(QStringLiteral("%1/%2x%2/apps/quantivo.png").arg(QString::fromLocal8Bit(rendered)).arg(size))
                    .convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QVERIFY2(!kept.isNull(), qPrintable(KeptPng(size)));
            QVERIFY(!fresh.isNull());
            QCOMPARE(kept.size(), QSize(size, size));
            QCOMPARE(fresh.size(), kept.size());
            int differing = 0;
            for (int y = 0; y < size; ++y) {
                for (int x = 0; x < size; ++x) {
                    if (ChannelDifference(kept.pixel(x, y), fresh.pixel(x, y)) > kMostChannelDifference) ++differing;
                }
            }
            QVERIFY2(differing == 0,
                     qPrintable(QStringLiteral("%1 pixels of %2 differ from the SVG; run packaging/render-icons.sh")
                                    .arg(differing)
                                    .arg(KeptPng(size))));
        }
    }
};

QTEST_MAIN(IconTest)
#include "icon_test.moc"
