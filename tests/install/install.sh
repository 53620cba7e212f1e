#!/bin/sh
# Installs the build into a temporary prefix and uses it from there: the programs run, the
# internal skin verifies, a plain Qt program takes the style plugin, the desktop entry and
# metainfo validate, and the desktop entry's command shows the window under Xvfb.
set -u
build=$1
. "$(dirname "$0")/../smoke/xvfb.sh"
prefix=$work/prefix

cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 \
    || fail "cmake --install: $(cat "$work/install.log")"
version=$("$prefix/bin/tamo" --version) || fail "installed tamo --version failed"
case $version in "tamo "*) ;; *) fail "tamo --version said \"$version\"" ;; esac
"$prefix/bin/skintool" verify "$prefix/share/tamo/skins/korvanel.skin" >/dev/null \
    || fail "skintool verify of the installed skin failed"
desktop-file-validate "$prefix/share/applications/org.tamo.Tamo.desktop" \
    || fail "the desktop entry does not validate"
appstreamcli validate --no-net "$prefix/share/metainfo/org.tamo.Tamo.metainfo.xml" >/dev/null \
    || fail "the metainfo does not validate"
# The style plugin lies in Qt's plugin folder of the prefix, and a plain Qt program takes it there.
plugin=$(find "$prefix" -path '*/plugins/styles/libtamostyle.so' | head -n 1)
[ -n "$plugin" ] || fail "the style plugin is not installed under $prefix"
style=$(XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=offscreen QT_PLUGIN_PATH=${plugin%/styles/*} \
    "$build/tests/auto/style/plainwidgets" -style tamo "$work/plain.png" | head -n 1)
[ "$style" = "style tamo" ] || fail "a plain Qt program given the installed plugin said \"$style\""
for size in 16 22 24 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/org.tamo.Tamo.png
    [ "$(identify -format '%wx%h' "$icon" 2>/dev/null)" = "${size}x${size}" ] \
        || fail "icon $icon is missing or not ${size}x${size}"
done

start_xvfb
command=$(sed -n 's/^Exec=//p' "$prefix/share/applications/org.tamo.Tamo.desktop")
PATH=$prefix/bin:$PATH sh -c "exec $command" 2>"$work/tamo.log" &
tamo_pid=$!
[ -n "$(wait_window 15)" ] || fail "the desktop entry's command showed no window: $(cat "$work/tamo.log")"
echo "PASS: installed $version runs, its skin verifies, its style plugin loads, its desktop files validate and start it"
