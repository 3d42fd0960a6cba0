#!/usr/bin/env bash
# Installs what is missing, builds with the native tests, and runs every test
# (GoogleTest and pytest) through CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
RORAVOZ_BUILD_TESTS=ON bash scripts/build.sh
PATH="$PWD/.venv/bin:$PATH" ctest --test-dir build --output-on-failure -j "$(nproc)"
