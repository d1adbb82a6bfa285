/*
 * Finds the moment a program's window is first drawn by listening to the X server over its own
 * connection. The constructor subscribes to the root window's children; from then on
 * WaitForFirstPaint puts a damage watch on each new top-level window it reads about, picks the
 * wanted one when it is mapped, and returns at that window's first damage event. Forget has to run
 * before the program starts, since it discards the queued events, creations included, that the
 * wait depends on.
 */
#include "FirstPaintWatcher.h"

#include "XEvents.h"

#include <xcb/damage.h>

#include <poll.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace {

// xcb hands out replies and events as malloc'ed blocks that the receiver must release with free,
// not delete.
struct TFreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class T> using TReply = std::unique_ptr<T, TFreeReply>;

} // namespace

TFirstPaintWatcher::TFirstPaintWatcher() {
    int screenNumber = 0;
    m_connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(m_connection))
        throw std::runtime_error("cannot connect to the X display $DISPLAY");
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
    // xcb_connect reports the display's default screen by number only, so the iterator is stepped
    // to it: number 1 takes one step.
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    m_root = screens.data->root;

    const xcb_query_extension_reply_t* damage =
        xcb_get_extension_data(m_connection, &xcb_damage_id);
    if (damage == nullptr || !damage->present)
        throw std::runtime_error("the X server has no DAMAGE extension");
    // The server assigns extension event codes when it starts, so the code to compare with is
    // first_event plus the notify offset.
    m_damageNotify = damage->first_event + XCB_DAMAGE_NOTIFY;
    // DAMAGE expects a client to announce its version before other requests; the reply is only
    // received and freed.
    TReply<xcb_damage_query_version_reply_t> version(xcb_damage_query_version_reply(
        m_connection, xcb_damage_query_version(m_connection, 1, 1), nullptr));

    m_netWmName = Atom("_NET_WM_NAME");
    m_utf8String = Atom("UTF8_STRING");
    m_netWmPid = Atom("_NET_WM_PID");
    // Every top-level window is a child of the root: its creation and mapping are reported
    // here, with no window manager in between.
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(m_connection);
}

TFirstPaintWatcher::~TFirstPaintWatcher() {
    xcb_disconnect(m_connection);
}

void TFirstPaintWatcher::Forget() {
    // A round trip: every event of what happened before has arrived once its reply has.
    TReply<xcb_get_input_focus_reply_t> sync(
        xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    // Whatever the round trip brought in is now in the local queue, so polling until null empties
    // it.
    while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection))
        std::free(event);
}

std::optional<TFirstPaintWatcher::Clock::time_point>
TFirstPaintWatcher::WaitForFirstPaint(pid_t pid, const std::string& title,
                                      Clock::time_point deadline,
                                      const std::function<bool()>& running) {
    // Set once, by the first mapped window that fits, and not replaced later. A title is checked
    // only at mapping, so one set afterwards is not noticed.
    std::optional<xcb_window_t> wanted;
    while (Clock::now() < deadline) {
        // Waits at most 100 ms at a time, so that a program that ended early is noticed long
        // before the deadline; `running` is asked only when a slice brings no event.
        TReply<xcb_generic_event_t> event(
            NextEvent(std::min(deadline, Clock::now() + std::chrono::milliseconds(100))));
        if (!event) {
            if (!running())
                return std::nullopt;
            continue;
        }
        // The top bit marks events sent by another client with SendEvent; the type is in the other
        // seven.
        const std::uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event.get());
            if (created->parent == m_root)
                WatchContents(created->window);
        } else if (type == XCB_MAP_NOTIFY && !wanted) {
            const auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(event.get());
            if (mapped->event == m_root && IsWanted(mapped->window, pid, title))
                wanted = mapped->window;
        } else if (type == m_damageNotify && wanted) {
            const auto* damaged = reinterpret_cast<xcb_damage_notify_event_t*>(event.get());
            // Every new top-level window is watched, so damage to others arrives here too and is
            // passed over.
            if (damaged->drawable == *wanted) {
                m_painted = *wanted;
                // The time is taken when the event is read here, on the same steady clock as the
                // deadline.
                return Clock::now();
            }
        }
    }
    return std::nullopt;
}

xcb_generic_event_t* TFirstPaintWatcher::NextEvent(Clock::time_point until) {
    return NextXEvent(m_connection, until);
}

// A window's contents can only change once it is mapped, and the program maps it only after
// naming it: reporting changes from its creation on misses none of them.
void TFirstPaintWatcher::WatchContents(xcb_window_t window) {
    // NON_EMPTY reports when the damaged area goes from empty to not empty. Nothing here empties
    // it again, so a window gives one event, its first change, and not a stream of them.
    xcb_damage_create(m_connection, xcb_generate_id(m_connection), window,
                      XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    xcb_flush(m_connection);
}

bool TFirstPaintWatcher::IsWanted(xcb_window_t window, pid_t pid, const std::string& title) {
    // The UTF-8 title is preferred; the older WM_NAME is read only when that is missing or empty.
    std::string name = Property(window, m_netWmName, m_utf8String);
    if (name.empty())
        name = Property(window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING);
    if (name != title)
        return false;
    const std::string owner = Property(window, m_netWmPid, XCB_ATOM_CARDINAL);
    std::uint32_t ownerPid = 0;
    if (owner.size() != sizeof ownerPid)
        return true; // a program that does not say whose it is: the title decides
    // xcb delivers 32-bit property values in the client's byte order; memcpy avoids reading them
    // through a pointer of the wrong type.
    std::memcpy(&ownerPid, owner.data(), sizeof ownerPid);
    return ownerPid == static_cast<std::uint32_t>(pid);
}

std::string TFirstPaintWatcher::Property(xcb_window_t window, xcb_atom_t property,
                                         xcb_atom_t type) {
    // The length counts 32-bit units, so at most 4096 bytes are read. A property that is absent or
    // of another type has no value bytes and gives an empty string.
    TReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, window, property, type, 0, 1024), nullptr));
    if (!reply)
        return {};
    const auto* bytes = static_cast<const char*>(xcb_get_property_value(reply.get()));
    return std::string(bytes, static_cast<size_t>(xcb_get_property_value_length(reply.get())));
}

xcb_atom_t TFirstPaintWatcher::Atom(const char* name) {
    // The 0 (only_if_exists) makes the server create an atom that is not there yet, so a
    // successful reply names a usable one.
    TReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        m_connection,
        xcb_intern_atom(m_connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr));
    if (!reply)
        throw std::runtime_error(std::string("cannot look up the X atom ") + name);
    return reply->atom;
}
