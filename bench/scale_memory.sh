#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The window's peak memory (resident, kB) for each QT_SCALE_FACTOR from 0.5
# to 1000, each run ended after a few seconds, on a virtual X screen of
# 1920 x 1080 (Xvfb, started here unless DISPLAY is set).
# Usage: bench/scale_memory.sh BUILD/src/trigonix [SECONDS]
set -u
program=${1:?usage: $0 BUILD/src/trigonix [SECONDS]}
seconds=${2:-6}
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s '-screen 0 1920x1080x24 -noreset' "$0" "$@"
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
printf '%-7s %10s  %s\n' scale peak_kB warning
for scale in 0.5 1 2 4 8 16 100 1000; do
    QT_SCALE_FACTOR=$scale /usr/bin/time -f 'peak %M' -o "$log.time" \
        timeout -s TERM "$seconds" "$program" >/dev/null 2>"$log"
    peak=$(sed -n 's/^peak //p' "$log.time")
    warning=$(grep -m1 'QT_SCALE_FACTOR=' "$log")
    printf '%-7s %10s  %s\n' "$scale" "$peak" "$warning"
    rm -f "$log.time"
done
