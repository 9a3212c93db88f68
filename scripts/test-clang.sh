#!/usr/bin/env bash
# Builds the program and every test with clang, warnings as errors, and runs
# the whole suite (widget tests on Qt's offscreen platform). One build folder
# per version: build-clang16, build-clang14.
# Usage: scripts/test-clang.sh [version...]   (default: 16; Debian 12 has 14, 15, 16)
set -euo pipefail
cd "$(dirname "$0")/.."
versions=("$@")
((${#versions[@]} > 0)) || versions=(16)

./scripts/install-deps.sh
for v in "${versions[@]}"; do
  ./scripts/ensure-packages.sh "clang-$v"
done

export QT_QPA_PLATFORM=offscreen
for v in "${versions[@]}"; do
  echo "== clang $v build =="
  ./scripts/build.sh "build-clang$v" -DCMAKE_CXX_COMPILER="clang++-$v" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKV_BUILD_TESTS=ON -DKV_WERROR=ON
  ctest --test-dir "build-clang$v" --output-on-failure -j "$(nproc)"
done
