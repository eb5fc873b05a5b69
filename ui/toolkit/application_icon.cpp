#include "ui/toolkit/application_icon.h"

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
        icon.addFile(QStringLiteral(":/icons/quantivo-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

}  // namespace toolkit
