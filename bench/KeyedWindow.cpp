/*
 * Drives a window with XTEST key events and times its repaint through a DAMAGE object, over an X
 * connection that the constructor opens and the destructor closes. Damage accumulates in the
 * server from construction on, so a measurement needs Forget, Press and WaitForRepaint in that
 * order. Forget empties the damage and the event queue, Press supplies the start time, and
 * WaitForRepaint consumes events until one covers enough of the window.
 */
#include "KeyedWindow.h"

#include "XEvents.h"

#include <xcb/xtest.h>

#include <poll.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// xcb hands out replies and events as malloc'd blocks that the caller must free, so unique_ptr's
// default delete would not fit them.
struct TFreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class T> using TReply = std::unique_ptr<T, TFreeReply>;

void Require(xcb_connection_t* connection, xcb_extension_t* extension, const char* name) {
    // The connection caches this reply and owns it, so it is not wrapped in TReply.
    const xcb_query_extension_reply_t* found = xcb_get_extension_data(connection, extension);
    if (found == nullptr || !found->present)
        throw std::runtime_error(std::string("the X server has no ") + name + " extension");
}

} // namespace

TKeyedWindow::TKeyedWindow(xcb_window_t window) : m_window(window) {
    m_connection = xcb_connect(nullptr, nullptr);
    // xcb_connect returns an object even when it fails, and that object has to be disconnected
    // too.
    if (xcb_connection_has_error(m_connection)) {
        xcb_disconnect(m_connection);
        throw std::runtime_error("cannot connect to the X display $DISPLAY");
    }
    try {
        Require(m_connection, &xcb_test_id, "XTEST");
        Require(m_connection, &xcb_damage_id, "DAMAGE");
    } catch (...) {
        // The destructor does not run when the constructor throws, so the connection is closed
        // here.
        xcb_disconnect(m_connection);
        throw;
    }
    m_damageNotify =
        xcb_get_extension_data(m_connection, &xcb_damage_id)->first_event + XCB_DAMAGE_NOTIFY;
    // DAMAGE expects a client to negotiate the version before its other requests; what the reply
    // says is not used.
    TReply<xcb_damage_query_version_reply_t> version(xcb_damage_query_version_reply(
        m_connection, xcb_damage_query_version(m_connection, 1, 1), nullptr));
    // Reported again whenever the bounding box of what changed grows, so that a small change
    // first does not hide the large one after it.
    m_damage = xcb_generate_id(m_connection);
    xcb_damage_create(m_connection, m_damage, m_window, XCB_DAMAGE_REPORT_LEVEL_BOUNDING_BOX);
    xcb_flush(m_connection);
}

TKeyedWindow::~TKeyedWindow() {
    xcb_disconnect(m_connection);
}

void TKeyedWindow::Focus() {
    xcb_set_input_focus(m_connection, XCB_INPUT_FOCUS_POINTER_ROOT, m_window, XCB_CURRENT_TIME);
    xcb_flush(m_connection);
}

void TKeyedWindow::Forget() {
    // Naming no regions clears the whole damage, so the bounding box grows from nothing again.
    xcb_damage_subtract(m_connection, m_damage, XCB_NONE, XCB_NONE);
    // A round trip: every event of what happened before has arrived once its reply has.
    TReply<xcb_get_input_focus_reply_t> sync(
        xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection))
        std::free(event);
}

TKeyedWindow::Clock::time_point TKeyedWindow::Press(std::initializer_list<xcb_keysym_t> modifiers,
                                                    xcb_keysym_t key) {
    std::vector<xcb_keycode_t> held;
    // Every keycode is looked up before a key goes down: Keycode can throw, and a modifier already
    // pressed would then stay held.
    for (const xcb_keysym_t modifier : modifiers)
        held.push_back(Keycode(modifier));
    const xcb_keycode_t pressed = Keycode(key);
    for (const xcb_keycode_t code : held)
        SendKey(XCB_KEY_PRESS, code);
    SendKey(XCB_KEY_PRESS, pressed);
    // Taken while the key press is queued and before it is flushed, so the interval includes the
    // delivery to the server.
    const Clock::time_point down = Clock::now();
    xcb_flush(m_connection);
    SendKey(XCB_KEY_RELEASE, pressed);
    for (auto code = held.rbegin(); code != held.rend(); ++code)
        SendKey(XCB_KEY_RELEASE, *code);
    xcb_flush(m_connection);
    return down;
}

std::optional<TKeyedWindow::Clock::time_point>
TKeyedWindow::WaitForRepaint(double share, Clock::time_point deadline) {
    while (Clock::now() < deadline) {
        TReply<xcb_generic_event_t> event(NextEvent(deadline));
        // The top bit of the type only marks events sent by another client, so it is masked off. A
        // null event goes back to the deadline test.
        if (!event || (event->response_type & 0x7f) != m_damageNotify)
            continue;
        const auto* damaged = reinterpret_cast<xcb_damage_notify_event_t*>(event.get());
        // The area is a bounding box, not a pixel count. In an 800x600 window with a share of
        // 0.25, a 400x300 box gives 120000 of 480000 and just qualifies.
        const double changed = double(damaged->area.width) * damaged->area.height;
        const double whole = double(damaged->geometry.width) * damaged->geometry.height;
        if (damaged->damage == m_damage && changed >= share * whole)
            return Clock::now();
    }
    return std::nullopt;
}

xcb_keycode_t TKeyedWindow::Keycode(xcb_keysym_t keysym) {
    const xcb_setup_t* setup = xcb_get_setup(m_connection);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    TReply<xcb_get_keyboard_mapping_reply_t> mapping(
        xcb_get_keyboard_mapping_reply(m_connection,
                                       xcb_get_keyboard_mapping(m_connection, setup->min_keycode,
                                                                static_cast<std::uint8_t>(count)),
                                       nullptr));
    if (!mapping)
        throw std::runtime_error("cannot read the X server's keyboard mapping");
    const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(mapping.get());
    // The key that gives the keysym unshifted.
    const int perCode = mapping->keysyms_per_keycode;
    // The table holds perCode keysyms for each keycode, the unshifted one first. With min_keycode
    // 8 and perCode 7, a match at index 203 is code 29, so keycode 37.
    for (int code = 0; code < count; ++code)
        if (keysyms[code * perCode] == keysym)
            return static_cast<xcb_keycode_t>(setup->min_keycode + code);
    throw std::runtime_error("no key of the X server's keyboard gives keysym " +
                             std::to_string(keysym));
}

void TKeyedWindow::SendKey(std::uint8_t type, xcb_keycode_t code) {
    // Only queues the event; Press does the flushing. The time argument is a delay here, and
    // XCB_CURRENT_TIME is 0, so the key acts at once.
    xcb_test_fake_input(m_connection, type, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
}

xcb_generic_event_t* TKeyedWindow::NextEvent(Clock::time_point until) {
    return NextXEvent(m_connection, until);
}
