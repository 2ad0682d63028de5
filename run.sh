#!/usr/bin/env bash
# Builds the game and starts it. `./run.sh --help` lists the options.
set -euo pipefail
pushd "$(dirname "$0")" >/dev/null
source tools/prepare.sh
build default build vosqueth vosqueth-server
game=$PWD/build/bin/vosqueth
popd >/dev/null
exec "$game" "$@"
