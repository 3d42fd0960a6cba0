#!/usr/bin/env bash
# Installs the Debian packages the build needs. Idempotent; prints nothing when
# everything is already present.
set -euo pipefail

packages=(g++ git libboost-graph-dev libfmt-dev libtbb-dev libgtest-dev ccache)

# A Python with venv and headers may come from elsewhere (pyenv); only ask
# Debian for one when the python3 on PATH cannot build extensions.
if ! command -v python3 >/dev/null 2>&1 || ! python3 - <<'PY' >/dev/null 2>&1
import os, sysconfig, venv, ensurepip
assert os.path.exists(os.path.join(sysconfig.get_paths()["include"], "Python.h"))
PY
then
    packages+=(python3 python3-dev python3-venv python3-pip)
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
echo "Installing system packages: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
