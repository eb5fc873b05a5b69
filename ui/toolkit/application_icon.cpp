#include "ui/toolkit/application_icon.h"

#include <QImageReader>
#include <QPixmap>
#include <QString>

// The resources of a static library are registered only when something
// refers to them. Q_INIT_RESOURCE must stand outside any namespace, even an
// unnamed one.
static void RegisterIconResources() { Q_INIT_RESOURCE(quantivo); }

namespace toolkit {

QIcon ApplicationIcon() {
    static const bool registered = (RegisterIconResources(), true);
    static_cast<void>(registered);

    QIcon icon;
    for (const int size : {16, 32, 48, 256}) {
        // Read as PNG by Qt's own reader: left to guess, Qt would first
        // load every image-format plug-in to ask each whether it reads PNG.
        QImageReader reader(QStringLiteral(":/icons/quantivo-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

}  // namespace toolkit
