#!/bin/bash
# Writes whole seed inputs for the fuzz targets into DIR: a packed skin, its options file, its
# pictures and its recipe (the painter target's plain layout of the entries, see recipe.h).
set -euo pipefail
build=$1
out=$2
mkdir -p "$out/seeds-container" "$out/seeds-options" "$out/seeds-pictures" "$out/seeds-painter" \
    "$out/skin"
skin=$(ls "$build"/korvanel.skin build/dev/korvanel.skin 2>/dev/null | head -1 || true)
if [ -z "$skin" ]; then
    printf '[GLOBALINFO]\r\nMASTERBITMAP=M.BMP\r\n\r\n[A]\r\nBORDERSMASK=^0^0^2^2^0^0^0^0^1^0^1^1\r\n' >"$out/skin/Options.dat"
    printf 'BM' >"$out/skin/M.bmp"
    printf 'Options.dat\nM.bmp\n' >"$out/skin/ORDER"
    "$build/tools/skintool/skintool" pack "$out/skin" "$out/seeds-container/tiny.skin"
else
    cp "$skin" "$out/seeds-container/"
    "$build/tools/skintool/skintool" unpack "$skin" "$out/skin"
fi
cp "$out/skin/Options.dat" "$out/seeds-options/"
recipe=$out/seeds-painter/skin.recipe
cat "$out/skin/Options.dat" >"$recipe"
while read -r name; do
    case "$name" in
    Options.dat | '') ;;
    *)
        cp "$out/skin/$name" "$out/seeds-pictures/$name"
        printf '\n\0\377SKIN-ENTRY:%s\n' "$name" >>"$recipe"
        cat "$out/skin/$name" >>"$recipe"
        ;;
    esac
done <"$out/skin/ORDER"
# A tiny skin too: a 4 x 2 master with two masked states, a gradient and a pattern. Small inputs
# run many times faster than the whole internal skin.
{
    printf '[GLOBALINFO]\r\nMASTERBITMAP=M.BMP\r\n\r\n[A]\r\nSTATES=2\r\nTRANSPARENCY=30\r\n'
    printf 'GRADIENTPERCENT=50\r\nGRADIENTDATA=255;65280;50;0;0;16711680;255;50;1;0\r\n'
    printf 'PATTERN=M.BMP\r\nIMAGEPERCENT=20\r\nBORDERSMASK=^0^0^4^2^1^0^1^0^2^1^1^1\r\n'
    printf '\n\0\377SKIN-ENTRY:M.BMP\n'
    printf 'BM\x32\0\0\0\0\0\0\0\x1a\0\0\0\x0c\0\0\0\x04\0\x02\0\x01\0\x18\0'
    printf '\0\0\0\377\377\377\0\0\0\377\377\377\0\0\377\0\377\0\377\0\0\377\0\377'
} >"$out/seeds-painter/tiny.recipe"
