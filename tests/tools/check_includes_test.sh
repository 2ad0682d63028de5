#!/usr/bin/env bash
# The include check refuses every include up the order of src/game, from a source file or a header, and lets the
# includes down it and within a folder pass.
set -u
check=$(dirname "$0")/../../tools/check_includes.sh
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
game=$tree/src/game
mkdir -p "$game/shell" "$game/accounts" "$game/economy" "$game/multiplayer"
fail=0
expect() {
    "$check" "$tree/src" >/dev/null
    local got=$?
    if [ $((got != 0)) -ne "$1" ]; then
        echo "FAILED: $2 (exit $got)"
        fail=1
    fi
}
echo '#include "game/shell/a.h"' >"$game/economy/down.cpp"
echo '#include "game/economy/b.h"' >"$game/economy/within.h"
echo '#include "game/accounts/c.h"' >"$game/multiplayer/far_down.cpp"
expect 0 "includes down the order and within a folder"
passed=1
for up in shell/up.cpp shell/up.h accounts/up.cpp; do
    echo '#include "game/economy/b.h"' >"$game/$up"
    expect 1 "an include up the order from $up"
    rm "$game/$up"
    passed=$((passed + 1))
done
echo '#include "game/elsewhere/d.h"' >"$game/economy/nowhere.cpp"
expect 1 "an include of a folder outside the order"
[ $fail = 0 ] && echo "$((passed + 1)) passed, 0 failed" || exit 1
