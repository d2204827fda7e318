#!/usr/bin/env bash
# Makes the README's pictures from the real program: starts it on a private X server with a window
# manager and a scratch home, does what a new user does and takes a picture of the screen at each
# stop. Needs Xvfb, openbox, xdotool and ImageMagick (apt-get install xvfb openbox xdotool imagemagick).
#   scripts/make-tour-pictures.sh [program] [output folder]
set -euo pipefail
cd "$(dirname "$0")/.."

program=$(realpath "${1:-build/tarvello/Tarvello}")
output=$(realpath -m "${2:-docs/images}")
mkdir -p "$output"
scratch=$(mktemp -d)
display=:$((90 + RANDOM % 100))

cleanup() {
    kill "${program_pid:-}" "${wm_pid:-}" "${xvfb_pid:-}" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

Xvfb "$display" -screen 0 1366x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
wm_pid=$!

HOME=$scratch XDG_CONFIG_HOME=$scratch/.config XDG_DATA_HOME=$scratch/.local/share \
    "$program" >"$scratch/program.log" 2>&1 &
program_pid=$!
xdotool search --sync --onlyvisible --name '^Information$' >/dev/null

# Steps wait for the program to draw what the step asked for.
settle() { sleep "${1:-1}"; }
shoot() { import -window root "$output/$1.png"; }
click() { xdotool mousemove "$1" "$2" click 1; settle "${3:-0.5}"; }

# The first start tells where projects go.
xdotool key Return; settle

# A new library and project, 300 x 16 dots.
click 165 175 2
xdotool type --delay 40 "Demo"; xdotool key Return; settle
click 450 591
xdotool type --delay 40 "Label"
xdotool mousemove 858 594 click --repeat 3 1; xdotool type --delay 40 "300"
click 1046 593
click 1000 517
shoot new-project
click 988 649 3

# A date, a counter and a code on the label, two zoom steps out (two pixels a dot).
xdotool search --sync --onlyvisible --name 'Label\.pro' >/dev/null
settle 2; xdotool key ctrl+minus; settle; xdotool key ctrl+minus; settle
click 153 156; click 356 172 1.5
click 110 198; click 844 172 1.5
click 110 300; click 900 172 1.5
click 380 180 1.5
shoot editor
