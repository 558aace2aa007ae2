#!/usr/bin/env bash
# Set-up, build and start of Tafelkompass on Debian.
#   bash scripts/tafel.sh run    install what is missing, build optimised, start the program
#   bash scripts/tafel.sh test   install what is missing, build with sanitizers, run every test
set -euo pipefail

mode="${1:-run}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc 2>/dev/null || echo 2)"

packages=(cmake make g++ qtbase5-dev qtbase5-dev-tools libqt5svg5-dev librsvg2-bin
          fonts-dejavu-core fonts-dejavu-extra python3 python3-xlrd)
if [ "$mode" = run ]; then
    packages+=(libqt5gui5)
fi

install_missing() {
    local missing=() p
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ "${#missing[@]}" -eq 0 ] && return 0
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -q
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

install_missing

case "$mode" in
run)
    build="$root/build/release"
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTAFEL_BUILD_TESTS=OFF
    cmake --build "$build" -j "$jobs"
    # The program works in its current folder: start it in a fresh copy of the assembled
    # program folder, so that a first run never writes into the repository.
    rundir="${TAFEL_RUN_DIR:-$HOME/Tafelkompass}"
    mkdir -p "$rundir"
    if [ -d "$build/programmordner" ]; then
        cp -rn "$build/programmordner/." "$rundir/"
    fi
    cd "$rundir"
    exec "$build/tafelkompass" "${@:2}"
    ;;
test)
    build="$root/build/asan"
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DTAFEL_SANITIZE=ON
    cmake --build "$build" -j "$jobs"
    cd "$build"
    ctest --output-on-failure -j "$jobs" --timeout 600
    ;;
*)
    echo "usage: bash scripts/tafel.sh run|test" >&2
    exit 2
    ;;
esac
