#include "app/application_icon.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QtEndian>

namespace toolkit {
namespace {

struct PackedPicture {
    int width;
    int height;
    const unsigned char* bytes;
    std::size_t size;
};

#include "app/icon/icon_pictures.inc"

QImage Unpack(const PackedPicture& packed) {
    const QByteArray pixels = qUncompress(packed.bytes, static_cast<qsizetype>(packed.size));
    QImage image(packed.width, packed.height, QImage::Format_ARGB32);
    if (pixels.size() != static_cast<qsizetype>(packed.width) * packed.height * 4) return {};
    const auto* from = reinterpret_cast<const uchar*>(pixels.constData());
    for (int y = 0; y < packed.height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < packed.width; ++x, from += 4) row[x] = qFromBigEndian<quint32>(from);
    }
    return image;
}

// The picture to draw `size` from: the smallest that covers it, else the
// largest (the pictures come smallest first).
const PackedPicture& PictureFor(const QSize& size) {
    const PackedPicture* picture = nullptr;
    for (const PackedPicture& packed : kPackedPictures) {
        picture = &packed;
        if (packed.width >= size.width() && packed.height >= size.height()) break;
    }
    return *picture;
}

// The compiled-in pictures, unpacked each time one is asked for and not
// kept: Qt hands a window's icon to the window manager as a copy of every
// size, after which no picture needs to stay in memory.
class CompiledIconEngine : public QIconEngine {
public:
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const PackedPicture& packed : kPackedPictures) sizes << QSize(packed.width, packed.height);
        return sizes;
    }

    // As Qt's own engine has it: the picture's size, scaled down to fit.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const PackedPicture& picture = PictureFor(size);
        QSize actual(picture.width, picture.height);
        if (actual.width() > size.width() || actual.height() > size.height()) actual.scale(size, Qt::KeepAspectRatio);
        return actual;
    }

    // Modes other than Normal are drawn from the picture as Qt draws them.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap pixmap = QPixmap::fromImage(Unpack(PictureFor(size)));
        const QSize actual = actualSize(size, mode, state);
        if (pixmap.size() != actual) pixmap = pixmap.scaled(actual, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return mode == QIcon::Normal ? pixmap : QIcon(pixmap).pixmap(actual, mode, state);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QIconEngine* clone() const override { return new CompiledIconEngine; }
    QString key() const override { return QStringLiteral("CompiledIconEngine"); }
};

}  // namespace

QIcon ApplicationIcon() { return QIcon(new CompiledIconEngine); }

}  // namespace toolkit
