#!/usr/bin/env bash
# Builds every test twice and runs both builds headless with ctest; exits
# non-zero when anything fails:
# - build-test: with AddressSanitizer and UndefinedBehaviorSanitizer;
# - build-rel: optimised as tools/run.sh builds the program, without
#   sanitizers. A fault inside Qt's own code (an object freed in its own
#   signal) shows only there: the sanitizers see only our code, and keep
#   freed memory aside.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/tools/deps.sh" cmake ninja-build g++ qt6-base-dev libgl-dev libsodium-dev googletest libgtest-dev fonts-liberation2 qt6-translations-l10n poppler-utils cups-daemon cups-client cups-filters
jobs=$(nproc)
# The USDA data the standard databases were converted from, fetched once into
# the user's cache: the tests check every shipped unit against it.
usda="${XDG_CACHE_HOME:-$HOME/.cache}/dorvane-food"
"$top/tools/usda_bron.sh" "$usda"

cmake -S "$top" -B "$top/build-test" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g1 -O0" \
  -DDV_SANITIZE=ON -DDV_BUILD_TESTS=ON -DDV_USDA_SR24="$usda/usda_sr24"
cmake -S "$top" -B "$top/build-rel" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDV_BUILD_TESTS=ON \
  -DDV_USDA_SR24="$usda/usda_sr24"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$top/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
for build in build-test build-rel; do
  echo "== $build"
  cmake --build "$top/$build" -j"$jobs"
  ctest --test-dir "$top/$build" -j"$jobs" --output-on-failure --timeout 900
done
