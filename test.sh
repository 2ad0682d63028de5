#!/usr/bin/env bash
# Builds everything and runs the tests: ./test.sh [--sanitize] [ctest options…]
set -euo pipefail
cd "$(dirname "$0")"
source tools/prepare.sh
preset=default folder=build
if [ "${1:-}" = --sanitize ]; then
    shift
    preset=sanitize folder=build-sanitize
    export LSAN_OPTIONS=suppressions=$PWD/tools/leaks.supp:print_suppressions=0 UBSAN_OPTIONS=print_stacktrace=1
    # GCC 12's leak checker misreads the thread-local storage of drivers loaded at run time, and now and then crashes.
    export ASAN_OPTIONS=intercept_tls_get_addr=0
fi
build $preset $folder
exec ctest --test-dir $folder -j "${JOBS:-$(nproc)}" --output-on-failure --no-tests=error "$@"
