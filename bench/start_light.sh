#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The window's start on a virtual X screen (Xvfb, started here unless
# DISPLAY is set): the time from exec until the window is shown (mapped and
# viewable) and the memory it holds at rest (resident, two seconds later),
# median of RUNS starts, light (as it starts by default) and with Qt's
# OpenGL stack (QT_XCB_GL_INTEGRATION=xcb_glx, as before the light start).
# Usage: bench/start_light.sh BUILD/src/trigonix [RUNS]
set -u
program=${1:?usage: $0 BUILD/src/trigonix [RUNS]}
runs=${2:-7}
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s '-screen 0 1920x1080x24 -noreset' "$0" "$@"
fi
for tool in xwininfo; do
    command -v $tool >/dev/null || { echo "$0: needs $tool (x11-utils)" >&2; exit 1; }
done
export QT_QPA_PLATFORM=xcb
log=$(mktemp)
trap 'rm -f "$log"' EXIT
unset QT_XCB_GL_INTEGRATION

# One start: prints "milliseconds kilobytes".
start() {
    begin=$(date +%s%N)
    "$program" >/dev/null 2>"$log" &
    pid=$!
    tries=0
    until xwininfo -name "LEGO TRIGONIX" 2>/dev/null | grep -q IsViewable; do
        tries=$((tries + 1))
        [ $tries -lt 10000 ] && kill -0 $pid 2>/dev/null || { echo "$0: no window:" >&2; cat "$log" >&2; exit 1; }
        sleep 0.002
    done
    shown=$(date +%s%N)
    sleep 2
    rss=$(awk '/^VmRSS:/ { print $2 }' /proc/$pid/status)
    kill $pid
    wait $pid 2>/dev/null
    echo "$(( (shown - begin) / 1000000 )) $rss"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

printf '%-28s %12s %12s\n' start shown_ms rest_kB
for mode in light gl; do
    results=$(
        for i in $(seq "$runs"); do
            if [ $mode = gl ]; then
                QT_XCB_GL_INTEGRATION=xcb_glx start
            else
                start
            fi
        done
    )
    ms=$(echo "$results" | cut -d' ' -f1 | median)
    kb=$(echo "$results" | cut -d' ' -f2 | median)
    label=$([ $mode = gl ] && echo "QT_XCB_GL_INTEGRATION=xcb_glx" || echo "light (default)")
    printf '%-28s %12s %12s\n' "$label" "$ms" "$kb"
done
