#!/bin/sh
# Starts tamo under Xvfb: it must appear centred at its size, show another screen in its host when
# the sale button is clicked and react to a click on the dashboard button, both through the X
# server, and end with status 0 when closed by its close button.
set -u
tamo=$1
. "$(dirname "$0")/xvfb.sh"

# Region of the screen as a checksum, to see whether it changed.
region_sum() {
    import -window root -crop "$1" rgb:- 2>/dev/null | md5sum
}

start_xvfb

"$tamo" 2>"$work/tamo.log" &
tamo_pid=$!

window=$(wait_window 15)
[ -n "$window" ] || fail "no window named tamo appeared"
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window")"
outer_w=1266
outer_h=798
[ "$WIDTH" -eq $outer_w ] && [ "$HEIGHT" -eq $outer_h ] || fail "window is ${WIDTH}x${HEIGHT}, not ${outer_w}x${outer_h}"
[ "$X" -eq $(( (1920 - outer_w) / 2 )) ] && [ "$Y" -eq $(( (1080 - outer_h) / 2 )) ] \
    || fail "window at $X,$Y is not centred"

# The screen host (client 0, 72, 1263 x 609) shows another screen after the sale button
# (390, 0, 120 x 72) is clicked.
host="1263x609+$((X + 1))+$((Y + 31 + 72))"
host_before=$(region_sum "$host")
xdotool mousemove $((X + 1 + 390 + 60)) $((Y + 31 + 36)) sleep 0.2 click 1 sleep 0.6
host_after=$(region_sum "$host")
[ "$host_before" != "$host_after" ] || fail "the screen host did not change to the sale screen"

# The dashboard button: client offset (1, 31), button at 508, 0, 120 x 72.
button_x=$((X + 1 + 508))
button_y=$((Y + 31))
button="120x72+${button_x}+${button_y}"
before=$(region_sum "$button")
xdotool mousemove $((button_x + 60)) $((button_y + 36)) sleep 0.4 click 1 sleep 0.4
after=$(region_sum "$button")
[ "$before" != "$after" ] || fail "the dashboard button did not react to the pointer"
kill -0 "$tamo_pid" 2>/dev/null || fail "tamo ended after the click: $(cat "$work/tamo.log")"

# The close button sits at the title bar's right end.
xdotool mousemove $((X + outer_w - 20)) $((Y + 8)) sleep 0.3 click 1
for _ in $(seq 50); do
    kill -0 "$tamo_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$tamo_pid" 2>/dev/null && fail "tamo is still running after its close button was clicked"
wait "$tamo_pid"
status=$?
tamo_pid=
[ "$status" -eq 0 ] || fail "tamo ended with status $status"
echo "PASS: tamo appeared centred at ${WIDTH}x${HEIGHT}, changed screens, took the click and closed with status 0"
