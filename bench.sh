#!/usr/bin/env bash
# Prints one "name value" line for each figure: ./bench.sh [name…]
set -euo pipefail
cd "$(dirname "$0")"
source tools/prepare.sh
build default build vosqueth vosqueth-server vosqueth-bench >&2
exec build/bin/vosqueth-bench "$@"
