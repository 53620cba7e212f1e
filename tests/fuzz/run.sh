#!/bin/bash
# Builds the fuzz targets and runs each for the given number of seconds (default 30). Corpora
# stay in build/fuzz/corpus-TARGET between runs; inputs that fail land in build/fuzz/artifacts.
set -euo pipefail
seconds=${1:-30}
targets="container options pictures painter"
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j2 --target $(printf 'fuzz_%s ' $targets) skintool
build=$root/build/fuzz
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$root/tests/fuzz/seeds.sh" "$build" "$work"
mkdir -p "$build/artifacts"
# A small quarantine: ASan's default one holds freed memory until a long run looks out of memory.
export ASAN_OPTIONS=quarantine_size_mb=16${ASAN_OPTIONS:+:$ASAN_OPTIONS}
for target in $targets; do
    mkdir -p "$build/corpus-$target"
    # Every seed must get in whole: a cut skin is no skin.
    max_len=$(find "$work/seeds-$target" -type f -printf '%s\n' | sort -n | tail -1)
    echo "fuzz_$target: ${seconds}s, -max_len=$max_len"
    QT_QPA_PLATFORM=offscreen "$build/tests/fuzz/fuzz_$target" -max_total_time="$seconds" \
        -max_len="$max_len" -rss_limit_mb=2048 -print_final_stats=0 \
        -artifact_prefix="$build/artifacts/$target-" "$build/corpus-$target" "$work/seeds-$target" \
        2>"$work/log-$target" || { tail -50 "$work/log-$target"; exit 1; }
    grep -E "cov:" "$work/log-$target" | tail -1
    grep -E "^Done" "$work/log-$target" || tail -2 "$work/log-$target"
done
