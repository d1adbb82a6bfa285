#pragma once

// Watches the X server for a program's top-level window: when it is mapped, and when its
// contents change for the first time after that. The DAMAGE extension reports that change
// as the server makes it, which is when a user sees the window drawn; nothing in the
// program watched has to cooperate.

#include <xcb/xcb.h>

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class TFirstPaintWatcher {
public:
    using Clock = std::chrono::steady_clock;

    // Connects to the display named by $DISPLAY. Throws std::runtime_error when there is
    // none or it lacks the DAMAGE extension.
    TFirstPaintWatcher();
    ~TFirstPaintWatcher();
    TFirstPaintWatcher(const TFirstPaintWatcher&) = delete;
    TFirstPaintWatcher& operator=(const TFirstPaintWatcher&) = delete;

    // Throws away what happened before; call it right before starting the program.
    void Forget();
    // When the top-level window titled `title` of process `pid` was first drawn after being
    // mapped; nullopt when `deadline` passes first or `running` says the process has ended.
    std::optional<Clock::time_point> WaitForFirstPaint(pid_t pid, const std::string& title,
                                                       Clock::time_point deadline,
                                                       const std::function<bool()>& running);
    // The window the last WaitForFirstPaint found painted; 0 before one has.
    xcb_window_t PaintedWindow() const { return m_painted; }

private:
    xcb_generic_event_t* NextEvent(Clock::time_point until);
    void WatchContents(xcb_window_t window);
    bool IsWanted(xcb_window_t window, pid_t pid, const std::string& title);
    std::string Property(xcb_window_t window, xcb_atom_t property, xcb_atom_t type);
    xcb_atom_t Atom(const char* name);

    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = 0;
    std::uint8_t m_damageNotify = 0;
    xcb_atom_t m_netWmName = 0;
    xcb_atom_t m_utf8String = 0;
    xcb_atom_t m_netWmPid = 0;
    xcb_window_t m_painted = 0;
};
