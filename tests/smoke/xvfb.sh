# Shared by the Xvfb tests: `. xvfb.sh` gives a work folder, a private X server and helpers.
# Each test sets `tamo_pid` and `helper_pids` for the clean-up.
work=$(mktemp -d)
xvfb_pid=
tamo_pid=
helper_pids=

cleanup() {
    [ -n "$tamo_pid" ] && kill "$tamo_pid" 2>/dev/null
    for pid in $helper_pids; do kill "$pid" 2>/dev/null; done
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Xvfb picks a free display and writes its number to fd 3.
start_xvfb() {
    Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 50); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    [ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    DISPLAY=:$(cat "$work/display")
    export DISPLAY
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY QT_SCALE_FACTOR
}

# Prints the id of the visible window named tamo, waiting up to $1 seconds; empty when none.
wait_window() {
    timeout "$1" xdotool search --sync --onlyvisible --name '^tamo$' | head -n 1
}
