#pragma once

#include <QObject>

#include <exception>
#include <functional>

// Event types. An event is "assigned" when the std::function is not empty; `Sender` is the
// object that fires it.
using TNotifyEvent = std::function<void(QObject* Sender)>;

// Runs `body`, a call from Qt into program code (an event handler). An exception that leaves
// it is handed to Application->HandleException with `sender` and goes no further, so no
// exception ever crosses the Qt event loop. Every control calls its handlers through here.
void DispatchGuarded(QObject* sender, const std::function<void()>& body);

// Calls `event` with `sender` through DispatchGuarded when it is assigned.
void DispatchNotify(const TNotifyEvent& event, QObject* sender);
