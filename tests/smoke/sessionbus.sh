#!/bin/sh
# Starts tamo again and again under Xvfb with no session bus, and with a bus that takes the
# connection but never answers: every start must show the window within a few seconds.
set -u
tamo=$1
runs=${2:-5}
. "$(dirname "$0")/xvfb.sh"
start_xvfb

# A bus that accepts connections and never says a word.
python3 -c '
import socket, sys, time
s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
s.bind(sys.argv[1]); s.listen(64)
held = []
while True:
    held.append(s.accept()[0])
' "$work/silent-bus" &
helper_pids=$!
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
    window=$(wait_window 10)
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
