#pragma once

// A top-level window of another program, driven as its user drives it from the keyboard: the
// keys go through the X server's XTEST extension, so the program receives them as it receives
// a keyboard's, and the window's contents are watched (DAMAGE) for the repaint a key causes.
// Nothing in the program watched has to cooperate.

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <optional>

class TKeyedWindow {
public:
    using Clock = std::chrono::steady_clock;

    // Connects to the display named by $DISPLAY. Throws std::runtime_error when there is none
    // or it lacks XTEST or DAMAGE.
    explicit TKeyedWindow(xcb_window_t window);
    ~TKeyedWindow();
    TKeyedWindow(const TKeyedWindow&) = delete;
    TKeyedWindow& operator=(const TKeyedWindow&) = delete;

    // Gives the window the keyboard, as a window manager does for the window clicked on.
    void Focus();
    // Throws away the changes to the window so far; call it right before the key whose
    // repaint is awaited.
    void Forget();
    // Presses `key` (a keysym) with `modifiers` held, then lets them go; when the key went
    // down.
    Clock::time_point Press(std::initializer_list<xcb_keysym_t> modifiers, xcb_keysym_t key);
    // When the window's contents had changed over at least `share` of its area since Forget;
    // nullopt when `deadline` passes first. A blinking text cursor changes a few pixels, a page
    // turned most of them.
    std::optional<Clock::time_point> WaitForRepaint(double share, Clock::time_point deadline);

private:
    xcb_keycode_t Keycode(xcb_keysym_t keysym);
    void SendKey(std::uint8_t type, xcb_keycode_t code);
    xcb_generic_event_t* NextEvent(Clock::time_point until);

    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_window = 0;
    xcb_damage_damage_t m_damage = 0;
    std::uint8_t m_damageNotify = 0;
};
