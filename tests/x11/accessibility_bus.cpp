/*
 * Plays the screen reader's side for the tests: waits for Qt's accessibility to become active,
 * opens a second connection to that bus, and calls the game's objects through it. The bus address
 * comes from the session bus; the game's bus name comes from the registry, and object paths from
 * Qt's accessible ids. Reader and game share one process, so calls to the game are sent
 * asynchronously and the event loop is run until they finish.
 */
#include "x11/accessibility_bus.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusPendingCall>
#include <QDBusReply>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "support/real_boxes.h"

namespace drive {

bool accessibilityOn() {
    struct Waiter : QAccessible::ActivationObserver {
        QEventLoop loop;
        void accessibilityActiveChanged(bool active) override {
            if (active) loop.quit();
        }
    } waiter;
    if (QAccessible::isActive()) return true;
    QAccessible::installActivationObserver(&waiter);
    // The loop is the timer's receiver, so a timer still pending when this function returns dies
    // with the loop.
    QTimer::singleShot(20000, &waiter.loop, &QEventLoop::quit);  // the bus is not coming
    // Asked again after the observer is in place: a quit() that came before exec() would be lost,
    // and the wait would last the full 20 seconds.
    if (!QAccessible::isActive()) waiter.loop.exec();
    QAccessible::removeActivationObserver(&waiter);
    return QAccessible::isActive();
}

namespace {

QString busAddress() {
    const QDBusReply<QString> address = QDBusConnection::sessionBus().call(
        QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress"));
    return address.isValid() ? address.value() : QString();
}

const char* const kReader = "kestrune-test-reader";

}  // namespace

ScreenReaderBus::ScreenReaderBus() : bus_(QDBusConnection::connectToBus(busAddress(), kReader)) {}

// Qt keeps connections by name, so two readers alive at once would share one; dropping the name
// lets the next reader connect afresh.
ScreenReaderBus::~ScreenReaderBus() { QDBusConnection::disconnectFromBus(kReader); }

QString ScreenReaderBus::game() const {
    // The registry answers by itself, so a plain blocking call will do.
    const QDBusMessage reply = bus_.call(QDBusMessage::createMethodCall(
        "org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root", "org.a11y.atspi.Accessible", "GetChildren"));
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return {};
    // An array of (bus name, object path), one for each application.
    const QDBusArgument list = reply.arguments().first().value<QDBusArgument>();
    QString last;
    list.beginArray();
    while (!list.atEnd()) {
        QString name;
        QDBusObjectPath path;
        list.beginStructure();
        list >> name >> path;
        list.endStructure();
        last = name;
    }
    list.endArray();
    return last;  // the game is the only application on this bus
}

bool ScreenReaderBus::listenFor(const QString& event) {
    QDBusMessage m = QDBusMessage::createMethodCall("org.a11y.atspi.Registry", "/org/a11y/atspi/registry",
                                                    "org.a11y.atspi.Registry", "RegisterEvent");
    m.setArguments({event, QStringList(), QString()});
    return bus_.call(m).type() == QDBusMessage::ReplyMessage;
}

bool ScreenReaderBus::keysHeldBack() {
    // A key to a box of our own: held back, it is not there at once.
    QLineEdit probe;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 20000) {
        QTest::keyClick(&probe, Qt::Key_X);
        // Read before any events run: a key that is not held is already in the box as text. The
        // 200 ms that follow let a held key arrive while the box still exists.
        const bool held = probe.text().isEmpty();
        letEventsRun(200);
        if (held) return true;
        probe.clear();
    }
    return false;
}

QString ScreenReaderBus::pathOf(QWidget* w) { return pathOf(QAccessible::queryAccessibleInterface(w)); }

QString ScreenReaderBus::pathOf(QAccessibleInterface* a) {
    return "/org/a11y/atspi/accessible/" + QString::number(QAccessible::uniqueId(a));
}

QDBusPendingCall ScreenReaderBus::send(const QString& path, const QString& interface, const QString& method,
                                       const QVariantList& arguments) {
    // The game's name is looked up afresh for each call, which costs a blocking round trip to the
    // registry even here.
    QDBusMessage m = QDBusMessage::createMethodCall(game(), path, interface, method);
    m.setArguments(arguments);
    return bus_.asyncCall(m, 5000);
}

QDBusMessage ScreenReaderBus::call(const QString& path, const QString& interface, const QString& method,
                                   const QVariantList& arguments) {
    // Blocking here would stop the very thread that has to answer. The 6 second wait outlasts the
    // 5 second limit in send().
    QDBusPendingCall pending = send(path, interface, method, arguments);
    QElapsedTimer clock;
    clock.start();
    while (!pending.isFinished() && clock.elapsed() < 6000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return pending.isFinished() ? pending.reply() : QDBusMessage();
}

}  // namespace drive
