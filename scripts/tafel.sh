#!/usr/bin/env bash
# Set-up, build and start of Tafelkompass on Debian.
#   bash scripts/tafel.sh run    install what is missing, build optimised, start the program
#   bash scripts/tafel.sh run --beispieldaten
#                                the same, on a fresh throw-away program folder whose data folder is
#                                the example data set (the teacher's run folder is not touched)
#   bash scripts/tafel.sh test   install what is missing, build with sanitizers, run every test
#   bash scripts/tafel.sh sheet  install what is missing, build, render the contact sheet of all pictures
set -euo pipefail

mode="${1:-run}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc 2>/dev/null || echo 2)"

# librsvg2-bin renders the pictures of the program folder, libqt5gui5 brings the JPEG writer for
# them, fonts-dejavu-extra the fonts compiled into the program, zlib1g-dev the compression the cipher
# reads a damaged file's start with; python3-xlrd and gnumeric read the exported workbooks back in the tests.
packages=(cmake make g++ qtbase5-dev qtbase5-dev-tools zlib1g-dev libqt5svg5-dev libqt5gui5 librsvg2-bin
          fonts-dejavu-core fonts-dejavu-extra python3 python3-xlrd gnumeric)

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

# Copies the assembled program folder into the run folder. The pictures, the empty templates and the
# manual are the program's own and are renewed every time; any other file is copied only while it is missing,
# so the teacher's data (daten/), preferences, key file, an edited colour file and changes made to
# the example data survive.
copy_program_folder() {
    local from="$1" to="$2" file
    while IFS= read -r -d '' file; do
        file="${file#./}"
        case "$file" in
        icons/*.png | icons/*.jpg | leerdateien/* | Tafelkompass-Anleitung.pdf) ;;
        *) [ -e "$to/$file" ] && continue ;;
        esac
        mkdir -p "$to/$(dirname "$file")"
        cp "$from/$file" "$to/$file"
    done < <(cd "$from" && find . -type f -print0)
}

case "$mode" in
run)
    build="$root/build/release"
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTAFEL_BUILD_TESTS=OFF
    # The program and its program folder only; the benchmarks and developer tools are built by the
    # test command.
    cmake --build "$build" -j "$jobs" --target tafelkompass
    # The program works in its current folder: start it in a copy of the assembled program
    # folder outside the repository, so that a run never writes into the repository.
    rundir="${TAFEL_RUN_DIR:-$HOME/Tafelkompass}"
    if [ ! -d "$build/programmordner/icons" ]; then
        echo "The build left no program folder in $build/programmordner." >&2
        exit 1
    fi
    if [ "${2:-}" = "--beispieldaten" ]; then
        # A fresh copy each time, so that the example always starts as shipped. Its preferences
        # name the example folder as the data folder and skip the welcome dialog. The folder's path
        # goes into an XML file and a sed expression: only plain path characters are accepted.
        exampledir="$(mktemp -d "${TMPDIR:-/tmp}/tafelkompass-beispiel.XXXXXX")"
        trap 'rm -rf -- "$exampledir"' EXIT
        case "$exampledir" in
        *[!A-Za-z0-9._/-]*)
            echo "The temporary folder $exampledir has characters that cannot stand in the preferences." >&2
            exit 1
            ;;
        esac
        copy_program_folder "$build/programmordner" "$exampledir"
        sed -i -e "s|<Datapath/>|<Datapath>$exampledir/beispieldaten/</Datapath>|" \
               -e "s|<Welcomedialog>ja</Welcomedialog>|<Welcomedialog>nein</Welcomedialog>|" \
            "$exampledir/einstellungen.xmlp"
        cd "$exampledir"
        "$build/tafelkompass" "${@:3}"
        exit $?
    fi
    copy_program_folder "$build/programmordner" "$rundir"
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
sheet)
    build="$root/build/release"
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTAFEL_BUILD_TESTS=OFF
    cmake --build "$build" -j "$jobs" --target contactsheet
    echo "Contact sheet: $build/contactsheet.png"
    ;;
*)
    echo "usage: bash scripts/tafel.sh run|test|sheet" >&2
    exit 2
    ;;
esac
