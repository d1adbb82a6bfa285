# shellcheck shell=bash
# Sourced by the scripts that drive the program as a user would: a virtual screen with a small
# window manager.
#
#   wait_for COMMAND...                   runs COMMAND until it succeeds, for ten seconds at most
#   start_virtual_screen WORK WxHxD [LINE...]
#                                         starts Xvfb on a free display and twm on it, exports
#                                         DISPLAY, and adds both processes to the array
#                                         virtual_screen_pids for the caller to end; the LINEs
#                                         go into twm's configuration

virtual_screen_pids=()

wait_for() {
    local _
    for _ in $(seq 100); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

start_virtual_screen() {
    local work=$1 geometry=$2
    shift 2
    # The X server picks a free display itself and tells its number through a descriptor.
    Xvfb -displayfd 3 -screen 0 "$geometry" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    virtual_screen_pids+=($!)
    wait_for test -s "$work/display" || {
        printf 'Xvfb did not start: %s\n' "$(cat "$work/xvfb.log")" >&2
        return 1
    }
    DISPLAY=:$(head -n 1 "$work/display")
    export DISPLAY
    # Windows go where they ask to be, without a click to place them, and the server is never
    # grabbed: otherwise twm waits for a click on each new window. In the C locale twm draws
    # its titles with plain fonts; in any other it wants font sets the server lacks.
    printf '%s\n' 'UsePPosition "on"' RandomPlacement NoGrabServer "$@" >"$work/twmrc"
    LC_ALL=C twm -f "$work/twmrc" >"$work/twm.log" 2>&1 &
    virtual_screen_pids+=($!)
}
