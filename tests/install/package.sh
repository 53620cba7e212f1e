#!/bin/sh
# Builds the Debian package and checks what it holds and that its dependencies were found.
set -u
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake") >"$work/cpack.log" 2>&1 \
    || fail "cpack: $(tail -20 "$work/cpack.log")"
package=$(ls "$work"/*.deb 2>/dev/null | head -n 1)
[ -n "$package" ] || fail "no package was made"
depends=$(dpkg-deb -f "$package" Depends)
for library in libqt6widgets6 libqt6gui6 libjpeg62-turbo zlib1g; do
    case $depends in *"$library"*) ;; *) fail "Depends lacks $library: $depends" ;; esac
done
contents=$(dpkg-deb -c "$package")
for file in ./usr/bin/tamo ./usr/bin/skintool ./usr/share/applications/org.tamo.Tamo.desktop \
    ./usr/share/tamo/skins/korvanel.skin; do
    echo "$contents" | grep -q " $file\$" || fail "the package lacks $file"
done
echo "$contents" | grep -q "/qt6/plugins/styles/libtamostyle.so\$" \
    || fail "the package lacks the style plugin"
echo "PASS: $(basename "$package") depends on $depends"
