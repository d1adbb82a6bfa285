/*
 * Alternates between taking an event from xcb and sleeping on its socket; an event already there
 * is returned even after the deadline.
 */
#include "XEvents.h"

#include <poll.h>

#include <stdexcept>

xcb_generic_event_t* NextXEvent(xcb_connection_t* connection,
                                std::chrono::steady_clock::time_point until) {
    for (;;) {
        if (xcb_generic_event_t* event = xcb_poll_for_event(connection))
            return event;
        if (xcb_connection_has_error(connection))
            throw std::runtime_error("the connection to the X display broke");
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              until - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0)
            return nullptr;
        pollfd readable{xcb_get_file_descriptor(connection), POLLIN, 0};
        // The cast above truncates, so 2.7 ms left waits 3 ms rather than waking early.
        poll(&readable, 1, static_cast<int>(left) + 1);
    }
}
