/*
 * Stands a filter between the accessibility bus and Qt's AT-SPI bridge. GuardReadOnlyTexts swaps
 * the bridge's virtual object for a ReadOnlyTextGuard, which keeps a pointer to the bridge and
 * passes on whatever it does not answer itself. An activation observer, installed by the first
 * call, queues the function again each time accessibility turns active.
 */
#include "ui/accessibility/read_only_texts.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QString>

#include "desktop/accessibility_bus/bridge_connection_name.h"

namespace quantivo {

namespace {

// Where Qt's AT-SPI bridge publishes its objects, each at the prefix
// followed by its unique id.
const QString kBridgeConnection = QString::fromLatin1(kBridgeConnectionName);
const QString kObjectPath = QStringLiteral("/org/a11y/atspi/accessible");

bool Changes(const QDBusMessage& message) {
    if (message.interface() != QLatin1String("org.a11y.atspi.EditableText")) return false;
    const QString member = message.member();
    return member == QLatin1String("SetTextContents") || member == QLatin1String("InsertText") ||
           member == QLatin1String("DeleteText") || member == QLatin1String("CutText") ||
           member == QLatin1String("PasteText");
}

bool IsReadOnly(const QString& path) {
    if (!path.startsWith(kObjectPath + QLatin1Char('/'))) return false;
    bool isNumber = false;
    // A path ending in /12 gives id 12; one ending in a word such as root is no number and counts
    // as not read-only.
    const uint id = path.mid(kObjectPath.size() + 1).toUInt(&isNumber);
    QAccessibleInterface* const accessible = isNumber ? QAccessible::accessibleInterface(id) : nullptr;
    return accessible != nullptr && accessible->isValid() && accessible->state().readOnly;
}

class ReadOnlyTextGuard : public QDBusVirtualObject {
public:
    explicit ReadOnlyTextGuard(QDBusVirtualObject* bridge) : QDBusVirtualObject(bridge), bridge_(bridge) {}

    QString introspect(const QString& path) const override { return bridge_->introspect(path); }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (Changes(message) && IsReadOnly(message.path())) {
            connection.send(message.createReply(false));
            // True tells Qt the message is answered, and the bridge never sees it.
            return true;
        }
        return bridge_->handleMessage(message, connection);
    }

private:
    QDBusVirtualObject* bridge_;
};

// The bridge publishes its objects just after it turns active, whenever that
// is: at start-up, or once the session's accessibility bus appears.
class BridgeActivation : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override {
        // Queued, to run from the event loop once the bridge has published; a direct call would
        // come too early to find it.
        if (active) QMetaObject::invokeMethod(QCoreApplication::instance(), &GuardReadOnlyTexts, Qt::QueuedConnection);
    }
};

}  // namespace

void GuardReadOnlyTexts() {
    static BridgeActivation activation;
    // The initialiser runs once, so repeated calls install one observer.
    static const bool observed = [] {
        QAccessible::installActivationObserver(&activation);
        return true;
    }();
    (void)observed;
    QDBusConnection bus(kBridgeConnection);
    QObject* const published = bus.objectRegisteredAt(kObjectPath);
    auto* const bridge = qobject_cast<QDBusVirtualObject*>(published);
    // A guard passes the cast above too, being a virtual object itself; without this second test
    // each call would wrap another around it.
    if (bridge == nullptr || dynamic_cast<ReadOnlyTextGuard*>(published) != nullptr) return;
    // The path must be free before it can be registered again.
    bus.unregisterObject(kObjectPath);
    // Owned by the bridge's object, which the bridge keeps to the end.
    bus.registerVirtualObject(kObjectPath, new ReadOnlyTextGuard(bridge), QDBusConnection::SubPath);
}

}  // namespace quantivo
