#!/usr/bin/env bash
# Installs what is missing, then builds and installs roravoz and pydremo into
# the virtual environment .venv at the repository root.
# RORAVOZ_BUILD_TESTS=ON also builds the native tests (in build/).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-system-deps.sh

if [ ! -x .venv/bin/python ]; then
    python3 -m venv .venv
fi
py=.venv/bin/python
"$py" -m pip install -q --disable-pip-version-check \
    "scikit-build-core==0.11.6" "nanobind==2.12.0" "cmake>=3.24,<5" "ninja>=1.11" "pytest==9.0.3"
"$py" -m pip install -q --disable-pip-version-check --no-build-isolation .
