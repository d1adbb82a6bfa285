#pragma once

// Waiting for the X server's next event, for the benchmarks that watch windows.

#include <xcb/xcb.h>

#include <chrono>

// The next event of `connection` (to be freed by the caller), or null once `until` has passed.
// Raises std::runtime_error when the connection broke.
xcb_generic_event_t* NextXEvent(xcb_connection_t* connection,
                                std::chrono::steady_clock::time_point until);
