#!/bin/sh
# Runs tamo and the scene inspector under a headless Wayland compositor: tamo must start without a
# word on standard error and keep running; the inspector switches the three screens and opens an
# accordion item through Qt's Wayland platform, and the window ends where the clicks left it.
set -u
tamo=$1
inspector=$2
work=$(mktemp -d)
weston_pid=
tamo_pid=

cleanup() {
    [ -n "$tamo_pid" ] && kill "$tamo_pid" 2>/dev/null
    [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
export XDG_RUNTIME_DIR
weston --backend=headless-backend.so --socket=tamo-smoke --width=1600 --height=1000 \
    --idle-time=0 >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 50); do
    [ -S "$XDG_RUNTIME_DIR/tamo-smoke" ] && break
    sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/tamo-smoke" ] || fail "weston did not start: $(cat "$work/weston.log")"
export WAYLAND_DISPLAY=tamo-smoke QT_QPA_PLATFORM=wayland
unset DISPLAY QT_SCALE_FACTOR

"$tamo" 2>"$work/tamo.log" &
tamo_pid=$!
sleep 3
kill -0 "$tamo_pid" 2>/dev/null || fail "tamo ended on Wayland: $(cat "$work/tamo.log")"
[ -s "$work/tamo.log" ] && fail "tamo wrote at start on Wayland: $(cat "$work/tamo.log")"
kill "$tamo_pid"
tamo_pid=

"$inspector" --do click:sSpeedButton2 --do wait:300 --do click:sFrameBar1Items2 --do wait:600 \
    --do click:sSpeedButton3 --do wait:300 --do click:sSpeedButton4 --do wait:300 \
    --dump "$work/scene.json" 2>"$work/inspect.log" || fail "the inspector failed: $(cat "$work/inspect.log")"
[ -s "$work/inspect.log" ] && fail "the inspector wrote on Wayland: $(cat "$work/inspect.log")"
grep -Eq '"activeFrameIndex": *2' "$work/scene.json" || fail "the accordion item did not open"
grep -Eq '"activePage": *"sTabSheet6"' "$work/scene.json" || fail "the inventory screen is not shown"
echo "PASS: tamo started quietly on Wayland; the inspector switched the screens and opened an accordion item"
