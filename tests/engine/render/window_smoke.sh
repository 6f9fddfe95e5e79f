#!/usr/bin/env bash
# Opens the game's real window under Xvfb for 60 frames on a scene, writes a
# screenshot and checks it shows a lit world and the title text.
# usage: window_smoke.sh QMGAME IMAGECHECK ASSETS SCENE OUT.png
set -u
qmgame=$1 check=$2 assets=$3 scene=$4 out=$5
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "SKIPPED: xvfb-run is not installed (Debian package xvfb); the window test needs it"
  exit 77
fi
rm -f "$out"
# Under the sanitizers the window run keeps address and undefined-behaviour
# checks but not the leak check: the system's D-Bus and GL libraries keep
# allocations to the end that cannot be told apart from ours (their stacks do
# not unwind). Our own code is leak-checked by the headless tests.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x720x24" \
  "$qmgame" --assets "$assets" --scene "$scene" --frames 60 --screenshot "$out" || {
  echo "FAILED: qmgame exited with $?"
  exit 1
}
[ -s "$out" ] || { echo "FAILED: no screenshot at $out"; exit 1; }
"$check" "$out" --text 0 0 640 90
