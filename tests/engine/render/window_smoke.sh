#!/usr/bin/env bash
# Opens the game's real window under Xvfb and checks screenshots of frame 60:
# a map scene (ground, obstacles and the water basin, lit), the render test
# scene with its Chinese title drawn by the GUI, and a panel of every widget
# kind (colour-tagged text, images filled to one half, button, slider,
# toggle, drop-down) over a lit world.
# usage: window_smoke.sh QMGAME IMAGECHECK MAP_SCENE TEST_ASSETS OUT_DIR
set -u
qmgame=$1 check=$2 map=$3 test_assets=$4 out=$5
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "SKIPPED: xvfb-run is not installed (Debian package xvfb); the window test needs it"
  exit 77
fi
mkdir -p "$out"
# Under the sanitizers the window run keeps address and undefined-behaviour
# checks but not the leak check: the system's D-Bus and GL libraries keep
# allocations to the end that cannot be told apart from ours (their stacks do
# not unwind). Our own code is leak-checked by the headless tests.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export SDL_AUDIODRIVER=dummy

shot() {  # shot NAME QMGAME-ARGS...
  local png="$out/$1.png"
  shift
  rm -f "$png"
  xvfb-run -a -s "-screen 0 1280x720x24" "$qmgame" "$@" --frames 60 --screenshot "$png" || {
    echo "FAILED: qmgame $* exited with $?"
    exit 1
  }
  [ -s "$png" ] || { echo "FAILED: no screenshot at $png"; exit 1; }
}

shot map --scene "$map"
"$check" "$out/map.png" || exit 1
shot text --assets "$test_assets" --scene RenderSmoke
"$check" "$out/text.png" --text 0 0 640 90 || exit 1
shot panel --assets "$test_assets" --scene UiPanel
"$check" "$out/panel.png" --text 290 110 990 180 || exit 1
echo "window smoke: all three screenshots check out"
