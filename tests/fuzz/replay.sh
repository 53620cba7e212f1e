#!/bin/bash
# Replays the seeds of every fuzz target (made from the build's internal skin) and the inputs
# kept in tests/fuzz/crashes/TARGET through the replay programs of BUILD.
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$here/seeds.sh" "$build" "$work" >/dev/null
for target in container options pictures painter; do
    printf 'replay_%s: ' "$target"
    QT_QPA_PLATFORM=offscreen "$build/tests/fuzz/replay_$target" "$work/seeds-$target" \
        "$here/crashes/$target"
done
