#!/usr/bin/env bash
# Fails when a folder of src/ includes one that it may not. docs/architecture.md has the table.
cd "$(dirname "$0")/../src"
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
exit $status
