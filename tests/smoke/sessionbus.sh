#!/bin/sh
# Starts tamo again and again under Xvfb with no session bus, and with a bus that takes the
# connection but never answers: every start must show the window within a few seconds.
set -u
tamo=$1
runs=${2:-5}
work=$(mktemp -d)
xvfb_pid=
bus_pid=
tamo_pid=

cleanup() {
    [ -n "$tamo_pid" ] && kill "$tamo_pid" 2>/dev/null
    [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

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

# A bus that accepts connections and never says a word.
python3 -c '
import socket, sys, time
s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
s.bind(sys.argv[1]); s.listen(64)
held = []
while True:
    held.append(s.accept()[0])
' "$work/silent-bus" &
bus_pid=$!
for _ in $(seq 50); do
    [ -S "$work/silent-bus" ] && break
    sleep 0.1
done

mkdir -m 700 "$work/runtime"
start() {
    scenario=$1
    shift
    env "$@" "$tamo" 2>"$work/tamo.log" &
    tamo_pid=$!
    window=$(timeout 10 xdotool search --sync --onlyvisible --name '^tamo$' | head -n 1)
    [ -n "$window" ] || fail "$scenario: no window within 10 s: $(cat "$work/tamo.log")"
    kill "$tamo_pid"
    wait "$tamo_pid" 2>/dev/null
    tamo_pid=
}
for run in $(seq "$runs"); do
    start "no session bus (run $run)" -u DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR="$work/runtime"
    start "silent session bus (run $run)" DBUS_SESSION_BUS_ADDRESS="unix:path=$work/silent-bus"
done
echo "PASS: $runs starts each with no session bus and with a silent one showed the window"
