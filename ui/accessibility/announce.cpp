#include "ui/accessibility/announce.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariantMap>
#include <QWidget>

#include "desktop/accessibility_bus/bridge_connection_name.h"

namespace toolkit {
namespace {

const QString kBridgeConnection = QString::fromLatin1(quantivo::kBridgeConnectionName);
// Qt's AT-SPI bridge publishes each accessible object at this prefix
// followed by its unique id.
const QString kObjectPathPrefix = QStringLiteral("/org/a11y/atspi/accessible/");

// An AT-SPI description change that carries the new description. Qt 6.4's
// own event for a changed description carries the object instead, which
// screen readers cannot present.
void SendDescriptionChange(const QDBusConnection& bus, const QString& path, const QString& description) {
    QDBusMessage signal = QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.Object"),
                                                     QStringLiteral("PropertyChange"));
    signal << QStringLiteral("accessible-description") << 0 << 0 << QVariant::fromValue(QDBusVariant(description))
           << QVariantMap();
    bus.send(signal);
}

}  // namespace

void Announce(QWidget* focused, const QString& message) {
    if (!QAccessible::isActive()) return;
    const QDBusConnection bus(kBridgeConnection);
    QAccessibleInterface* const accessible = QAccessible::queryAccessibleInterface(focused);
    if (!bus.isConnected() || accessible == nullptr) return;
    const QString path = kObjectPathPrefix + QString::number(QAccessible::uniqueId(accessible));
    SendDescriptionChange(bus, path, message);
    // Back to the control's description, so that the screen reader, which
    // presents only a description that differs from the last one, also
    // tells the same message again next time.
    SendDescriptionChange(bus, path, accessible->text(QAccessible::Description));
}

}  // namespace toolkit
