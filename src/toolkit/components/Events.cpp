#include "toolkit/components/Events.h"

#include "runtime/Exceptions.h"
#include "toolkit/TApplication.h"

void DispatchGuarded(QObject* sender, const std::function<void()>& body) {
    try {
        body();
    } catch (...) {
        if (Application != nullptr) {
            Application->HandleException(sender, std::current_exception());
            return;
        }
        // No application object (a tool or a test without one): show the box all the same.
        try {
            throw;
        } catch (const std::exception& error) {
            TApplication::ShowErrorBox(error, TApplication::DefaultTitle());
        } catch (...) {
            TApplication::ShowErrorBox(Exception(std::u16string{}), TApplication::DefaultTitle());
        }
    }
}

void DispatchNotify(const TNotifyEvent& event, QObject* sender) {
    if (event)
        DispatchGuarded(sender, [&] { event(sender); });
}
