#pragma once
// The accessibility bus as a screen reader meets it: the bus the game's
// bridge joins, and calls on the game's objects over it from a connection
// of the reader's own.

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QString>

class QAccessibleInterface;
class QWidget;

namespace drive {

// Waits for Qt to join the accessibility bus, as it does when a screen
// reader runs; false if it never does.
bool accessibilityOn();

class ScreenReaderBus {
public:
    ScreenReaderBus();  // connects to the accessibility bus
    ~ScreenReaderBus();
    bool connected() const { return bus_.isConnected(); }
    // The game's name on the bus, from the registry's list of applications.
    QString game() const;
    // Asks the registry to send the reader `event`s, as a screen reader
    // does at its start; from then on the game's bridge also holds each key
    // back until the bus has heard of it. False if the registry refuses.
    bool listenFor(const QString& event);
    // Waits until the bridge holds keys back (it learns of a listener a
    // moment after the registry); false if it never does.
    static bool keysHeldBack();
    // The path of a widget's accessible object on the bus, or of any other.
    static QString pathOf(QWidget* w);
    static QString pathOf(QAccessibleInterface* a);
    // A call on one of the game's objects, answered while the event loop
    // runs (the game answers its calls on its own thread); an invalid
    // message if no answer comes within a few seconds.
    QDBusMessage call(const QString& path, const QString& interface, const QString& method,
                      const QVariantList& arguments = {});
    // The same call, its answer left to come while the test goes on.
    QDBusPendingCall send(const QString& path, const QString& interface, const QString& method,
                          const QVariantList& arguments = {});

private:
    QDBusConnection bus_;
};

}  // namespace drive
