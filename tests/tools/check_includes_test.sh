#!/usr/bin/env bash
# The include check refuses an include up the order of src/game unless the list names it, and only from a .cpp file.
set -u
check=$(dirname "$0")/../../tools/check_includes.sh
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/src/game/shell" "$tree/src/game/economy"
echo '#include "game/shell/a.h"' >"$tree/src/game/economy/down.cpp"
echo '#include "game/economy/b.h"' >"$tree/src/game/shell/up.cpp"
echo '#include "game/economy/b.h"' >"$tree/src/game/shell/up.h"
: >"$tree/list"
fail=0
expect() {
    "$check" "$tree/src" "$tree/list" >/dev/null
    local got=$?
    if [ $((got != 0)) -ne "$1" ]; then
        echo "FAILED: $2 (exit $got)"
        fail=1
    fi
}
expect 1 "an unlisted upward include from a .cpp"
echo 'game/shell/up.cpp game/economy/b.h  listed' >"$tree/list"
expect 1 "an unlisted upward include from a header"
rm "$tree/src/game/shell/up.h"
expect 0 "a listed upward include and a downward one"
echo 'game/shell/up.h game/economy/b.h  a header' >>"$tree/list"
expect 1 "a header on the list"
[ $fail = 0 ] && echo "4 passed, 0 failed" || exit 1
