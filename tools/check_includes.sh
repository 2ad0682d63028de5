#!/usr/bin/env bash
# Fails when a folder of src/ includes one that it may not: docs/architecture.md has the table, and the order of the
# folders of src/game, which no include points up.
# Usage: tools/check_includes.sh [SRC], by default the project's own src/.
cd "${1:-$(dirname "$0")/../src}" || exit 1
status=0
check() {
    [ -d "$1" ] || return 0
    if grep -rnE '^#include "' "$1" | grep -vE "#include \"($1|$2)/"; then
        echo "$1 may include only: $2"
        status=1
    fi
}
check base base
check protocol base
check engine base
check kits 'base|engine'
check services 'base|protocol|engine'
check server 'base|protocol'
check art 'base|engine'
check game 'base|protocol|engine|kits|services'

# Bottom first; a folder may include its own and those before it.
game_order="platform shell backend/core backend/ui accounts economy community gameplay world multiplayer samples debug"
rank() {
    local path=${1#game/} i=0 folder
    for folder in $game_order; do
        case "$path" in "$folder"/*) echo $i; return ;; esac
        i=$((i + 1))
    done
    echo "unknown"
}
while IFS=: read -r file _ line; do
    included=$(sed -E 's/^#include "([^"]+)".*/\1/' <<<"$line")
    from=$(rank "$file") to=$(rank "$included")
    if [ "$from" = unknown ] || [ "$to" = unknown ]; then
        echo "$file: $included lies in no folder of the order of src/game"
        status=1
    elif [ "$to" -gt "$from" ]; then
        echo "$file includes $included, above it in the order of src/game"
        status=1
    fi
done < <(grep -rnE '^#include "game/' game)
exit $status
