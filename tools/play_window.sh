#!/usr/bin/env bash
# Opens the game in a virtual display, for play driven by a script: tools/play_window.sh :NN WxH [game options…]
# Drive it with `DISPLAY=:NN xdotool key Escape` (or mousemove, click, type), and shoot it with
# `DISPLAY=:NN import -window root shot.png`. The display and the game end together.
set -euo pipefail
cd "$(dirname "$0")/.."
display=$1 size=$2
shift 2
source tools/prepare.sh
build default build vosqueth >&2
Xvfb "$display" -screen 0 "${size}x24" &
trap 'kill $! 2>/dev/null' EXIT
sleep 1
DISPLAY=$display build/bin/vosqueth --size "$size" "$@"
