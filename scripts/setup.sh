#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing on Debian 12, builds Trigonix, then
#   run       starts it;
#   test      runs the whole test suite built with Qt 5 (build/), then again
#             built with Qt 6 (build-qt6/);
#   sanitize  runs the suite again built with AddressSanitizer and
#             UndefinedBehaviorSanitizer (build-sanitize/), where any report,
#             a leak included, fails the run, then the threads stage and the
#             fuzz target;
#   threads   builds the engine's threaded tests and the command line with
#             ThreadSanitizer (build-tsan/) and runs them;
#   fuzz      builds the fuzz target with clang (build-fuzz/) and runs it for
#             SECONDS (default 60).
set -euo pipefail

usage() { echo "usage: $0 run|test|sanitize|threads|fuzz [SECONDS]" >&2; exit 2; }
[ $# -ge 1 ] || usage
mode=$1
case "$mode" in
    run|test|sanitize|threads) [ $# -eq 1 ] || usage ;;
    fuzz) [ $# -le 2 ] || usage ;;
    *) usage ;;
esac
fuzz_seconds=${2:-60}
# CI builds with warnings as errors; a build by hand only shows them.
warnings=()
[ "${CI:-}" = true ] && warnings=(-DTRIGONIX_WARNINGS_AS_ERRORS=ON)

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc)

packages=(
    build-essential cmake
    qtbase5-dev qtbase5-dev-tools libqt5svg5-dev
    qttools5-dev qttools5-dev-tools qttranslations5-l10n
)
if [ "$mode" != run ]; then
    packages+=(libbenchmark-dev llvm desktop-file-utils appstream
               clang clang-format libclang-rt-14-dev dpkg-dev file poppler-utils
               lintian man-db gzip locales xvfb)
fi
if [ "$mode" = test ]; then
    packages+=(qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
               qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)
fi

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
        || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

# Any sanitizer report ends the process with an error, and the leak check
# runs at exit; the suppressions cover system libraries only.
asan_options=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$top/scripts/lsan-suppressions.txt:print_suppressions=0

fuzz() {
    local build="$top/build-fuzz"
    CC=clang CXX=clang++ cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DTRIGONIX_BUILD_FUZZERS=ON -DTRIGONIX_SANITIZE=ON \
        -DTRIGONIX_BUILD_TESTS=OFF -DTRIGONIX_BUILD_BENCHMARKS=OFF "${warnings[@]}"
    cmake --build "$build" --parallel "$jobs" --target fuzz_search
    # New inputs go to the build's own corpus; the repository's stays as it is.
    mkdir -p "$build/corpus" "$build/artifacts"
    ASAN_OPTIONS=$asan_options "$build/fuzz/fuzz_search" -max_total_time="$fuzz_seconds" -timeout=20 -rss_limit_mb=4096 \
        -print_final_stats=1 -artifact_prefix="$build/artifacts/" -dict="$top/fuzz/search.dict" \
        "$build/corpus" "$top/fuzz/corpus"
}

# The engine's threads (the search, the angle sort, the listing writer, the
# slab pool's helper) under ThreadSanitizer, through their tests and the
# command line.
threads() {
    local build="$top/build-tsan"
    local tests=(tst_search tst_listing tst_slabpool tst_finder tst_clibrace)
    cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRIGONIX_SANITIZE_THREAD=ON \
        -DTRIGONIX_QT_MAJOR=5 -DTRIGONIX_BUILD_BENCHMARKS=OFF "${warnings[@]}"
    cmake --build "$build" --parallel "$jobs" --target trigonix-cli "${tests[@]}"
    TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:suppressions=$top/scripts/tsan-suppressions.txt \
        ctest --test-dir "$build" \
        --output-on-failure --parallel "$jobs" -R "^($(IFS='|'; echo "${tests[*]}"))\$"
}

case "$mode" in
run)
    cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=Release
    cmake --build "$top/build" --parallel "$jobs"
    exec "$top/build/src/trigonix"
    ;;
test)
    for qt in 5 6; do
        build="$top/build"
        [ "$qt" = 5 ] || build="$top/build-qt$qt"
        cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTRIGONIX_QT_MAJOR=$qt "${warnings[@]}"
        cmake --build "$build" --parallel "$jobs"
        ctest --test-dir "$build" --output-on-failure --parallel "$jobs"
    done
    ;;
sanitize)
    build="$top/build-sanitize"
    cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRIGONIX_SANITIZE=ON -DTRIGONIX_QT_MAJOR=5 \
        -DTRIGONIX_BUILD_BENCHMARKS=OFF "${warnings[@]}"
    cmake --build "$build" --parallel "$jobs"
    # Tests that only validate files or package the build run none of our
    # code; the normal pass has run them.
    ASAN_OPTIONS=$asan_options ctest --test-dir "$build" --output-on-failure --parallel "$jobs" \
        -E '^(desktop_entry_validates|metainfo_validates|install_layout|deb_package)$'
    threads
    fuzz
    ;;
threads)
    threads
    ;;
fuzz)
    fuzz
    ;;
esac
