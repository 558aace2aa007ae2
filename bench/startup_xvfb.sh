#!/bin/bash
# The start-up of one or more builds of the program on an Xvfb without a window manager:
#   bash bench/startup_xvfb.sh build/rel/bench/bench_startup build/rel/tafelkompass [other/tafelkompass ...]
# Each program is timed from its launch to the first laid-out desk on the screen (see bench_startup.cpp).
set -euo pipefail
bench="$1"
shift
args=()
for program in "$@"; do
    args+=(--program "$program")
done
# A display of its own, free at the moment.
for _ in $(seq 1 50); do
    display=$((100 + RANDOM % 100))
    [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ] || break
done
Xvfb ":$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 1 100); do
    [ -e "/tmp/.X11-unix/X$display" ] && break
    sleep 0.05
done
DISPLAY=":$display" QT_QPA_PLATFORM=xcb "$bench" "${args[@]}"
