#!/usr/bin/env bash
# Builds Dorvane Food (Release) and starts it.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/tools/deps.sh" cmake ninja-build g++ qt6-base-dev libgl-dev libsodium-dev fonts-liberation2 qt6-translations-l10n
cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDV_BUILD_TESTS=OFF
cmake --build "$top/build" -j"$(nproc)"
exec "$top/build/bin/Dorvane Food"
