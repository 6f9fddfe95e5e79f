#!/usr/bin/env bash
# Opens the game's real window under Xvfb and checks screenshots of frame 60
# (fixed 1/60 s steps, so the scripted runs play the same on a loaded machine):
# a map scene (ground, obstacles and the water basin, lit), the render test
# scene with its Chinese title drawn by the GUI, and a panel of every widget
# kind (colour-tagged text, images filled to one half, button, slider,
# toggle, drop-down) over a lit world; then the game's own start screen with
# its user agreement, and the first map with its monsters, reached by
# creating a character from a fresh data folder; a swim in that map's basin;
# and the playing screen's HUD in a new character's first map at a desktop's
# 1280x720 and a phone's 2400x1080 (bars, joystick, action bar and Chinese
# labels), and a fight there at both sizes (the player in the lower middle,
# the monster ahead), and meditation with a level-up (the seated body in its
# ring of light); the settings panel opened from the HUD, and the story
# scene's dialogue box with its first sentence typed out; and the debug
# console opened by Escape on the start screen (the test log's lines, the
# error in red, the six Chinese buttons); and the spirit-stone shop with an
# offer's details at both sizes; and the equipment bag opened from the
# right-hand menu at both sizes (panel, slots with their icons, Chinese
# labels); and the character panel opened from the status panel at both
# sizes (panel, gold title and rank, stat names); and the spirit beast's
# equipment bag reached through the beast bag at both sizes (panel, grid,
# the sword worn in the first of the three slots, the sheet, gold title and
# name); and the spirit-beast bag opened from the right-hand menu with the
# starter beast selected at both sizes (bag, marked slot, detail text, point
# view).
# Each screenshot runs on an X display of its own, several at a time; a
# failed one prints its own log.
# usage: window_smoke.sh QMGAME IMAGECHECK MAP_SCENE TEST_ASSETS OUT_DIR
set -u
qmgame=$1 check=$2 map=$3 test_assets=$4 out=$5
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "SKIPPED: Xvfb is not installed (Debian package xvfb); the window test needs it"
  exit 77
fi
mkdir -p "$out"
# Under the sanitizers the window run keeps address and undefined-behaviour
# checks but not the leak check: the system's D-Bus and GL libraries keep
# allocations to the end that cannot be told apart from ours (their stacks do
# not unwind). Our own code is leak-checked by the headless tests.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export SDL_AUDIODRIVER=dummy

on_display() {  # on_display WxH CMD...: runs CMD on an X display of its own
  local size=$1 fifo num="" rc xpid
  shift
  fifo=$(mktemp -u "$out/.display.XXXXXX")
  mkfifo "$fifo"
  # the server picks a free display itself and writes its number when ready
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  xpid=$!
  read -r num <"$fifo"
  rm -f "$fifo"
  [ -n "$num" ] || { echo "FAILED: Xvfb did not start"; return 1; }
  DISPLAY=":$num" "$@"
  rc=$?
  kill "$xpid" 2>/dev/null
  wait "$xpid" 2>/dev/null
  return $rc
}

shot() {  # shot NAME QMGAME-ARGS...   (SIZE=WxH for another screen; FRAMES="" to end with a script)
  local png="$out/$1.png" size="${SIZE:-1280x720}"
  shift
  rm -f "$png"
  on_display "$size" "$qmgame" --size "$size" --frame-time 0.0166667 "$@" ${FRAMES---frames 60} \
    --screenshot "$png" || {
    echo "FAILED: qmgame $* exited with $?"
    exit 1
  }
  [ -s "$png" ] || { echo "FAILED: no screenshot at $png"; exit 1; }
}

# job NAME CMD...: runs CMD in the background, at most $parallel at a time,
# its output in NAME.log and its exit code in NAME.rc
parallel=${SMOKE_JOBS:-4}
jobs_started=()
job() {
  local name=$1
  shift
  while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do wait -n; done
  rm -f "$out/$name.rc"
  ( "$@"; echo $? >"$out/$name.rc" ) >"$out/$name.log" 2>&1 &
  jobs_started+=("$name")
}
here=$(cd "$(dirname "$0")" && pwd)

t_map() {
  shot map --data-dir "$out/data-map" --scene "$map"
  "$check" "$out/map.png" || exit 1
}
t_text() {
  shot text --data-dir "$out/data-text" --assets "$test_assets" --scene RenderSmoke
  "$check" "$out/text.png" --text 0 0 640 90 || exit 1
}
t_panel() {
  shot panel --data-dir "$out/data-panel" --assets "$test_assets" --scene UiPanel
  "$check" "$out/panel.png" --text 290 110 990 180 || exit 1
}
t_start() {
  shot start --data-dir "$out/data-start"
  "$check" "$out/start.png" --screen --text 440 150 840 215 \
    --pixels "agreement box, opaque over the start button" "#2a3246/1" 0.42 0.55 0.58 0.62 990 || exit 1
}

# From the start screen into a new character's first map; the screenshot is
# taken when the script quits, with a beginners' skeleton and its red
# hit-point bar ahead and to the right of the player (their spawner stands at
# (4, 0, 4)).
t_first_map() {
  rm -rf "$out/data-play"
  cat > "$out/first_map.txt" <<'SCRIPT'
wait 0.5
tap Canvas/XieyiInfoView/Box/Accept
wait 0.3
tap Canvas/StartButton
wait 0.3
tap Canvas/GenPlayerButton
wait 0.3
tap Canvas/Race2
wait 5
quit
SCRIPT
  local png="$out/first_map.png"
  rm -f "$png"
  on_display 1280x720 "$qmgame" --frame-time 0.0166667 --data-dir "$out/data-play" --script "$out/first_map.txt" \
    --frames 3000 --screenshot "$png" || { echo "FAILED: the first-map run exited with $?"; exit 1; }
  "$check" "$png" --red 100 340 150 1030 560 || exit 1
}

# Afloat in the first map's basin: the camera stays above the surface, so the
# sky and the dry ground beyond the basin show untinted above the water.
t_swim() {
  rm -rf "$out/data-swim"
  SIZE=1280x720 FRAMES="--frames 3000" shot swim --seed 3 --data-dir "$out/data-swim" --script "$here/smoke/swim_play.txt"
  "$check" "$out/swim.png" --pixels sky "#c0c8d0" 0.3 0.08 0.45 0.13 500 --pixels "ground beyond" "#98bc8a" 0.3 0.31 0.7 0.36 500 \
    --pixels water "#78a0c8" 0.1 0.45 0.4 0.8 300 || exit 1
}

# The HUD: boxes are fractions of the screen, so one check fits both sizes.
t_hud() {  # t_hud SIZE
  local size=$1
  local hud_checks=(--pixels "hp bar" "#d83a3a" 0.05 0.05 0.27 0.11 20
                    --pixels "mana bar" "#3a7ad8" 0.05 0.09 0.27 0.13 20
                    --pixels joystick light 0.02 0.65 0.2 0.95 20
                    --pixels "action bar" dark 0.33 0.85 0.76 0.99 100
                    --pixels "Chinese label 近战" white 0.86 0.76 0.97 0.95 1
                    --pixels "Chinese map label" white 0.8 0.05 1.0 0.1 5)
  rm -rf "$out/data-$size"
  SIZE=$size FRAMES="" shot "hud-$size" --data-dir "$out/data-$size" --script "$here/smoke/hud_play.txt"
  "$check" "$out/hud-$size.png" "${hud_checks[@]}" || exit 1
}
t_settings() {
  rm -rf "$out/data-settings"
  FRAMES="" shot settings --seed 5 --data-dir "$out/data-settings" --script "$here/smoke/settings_open.txt"
  "$check" "$out/settings.png" --pixels "settings panel" "#2a3550" 0.27 0.2 0.73 0.8 300 \
    --pixels "title 设置" "#ffd27a" 0.45 0.2 0.55 0.26 20 --pixels "Chinese labels" white 0.28 0.3 0.35 0.55 2 || exit 1
}
t_story() {
  FRAMES="" shot story --data-dir "$out/data-story" --scene HistoryScene --script "$here/smoke/story_box.txt"
  "$check" "$out/story.png" --screen --text 120 500 600 540 --pixels "dialogue box" "#2a3550" 0.1 0.7 0.9 0.9 500 || exit 1
}

# A fight in the first map at both sizes: the blue body of the 人族 player in
# the lower middle and nowhere above it, the skeleton it fights ahead over its
# head (light grey on the ground), its target panel at the top.
t_fight() {  # t_fight SIZE
  local size=$1
  local fight_checks=(--pixels "player body in the lower middle" blue 0.44 0.52 0.56 0.75 250
                      --at-most "player body above the middle" blue 0.45 0.28 0.55 0.46 20
                      --pixels "monster ahead over the head" light 0.42 0.28 0.58 0.5 100
                      --pixels "target panel" "#d83a3a" 0.39 0.12 0.61 0.16 100)
  rm -rf "$out/data-fight-$size"
  SIZE=$size FRAMES="" shot "fight-$size" --seed 5 --data-dir "$out/data-fight-$size" --script "$here/smoke/fight_play.txt"
  "$check" "$out/fight-$size.png" "${fight_checks[@]}" || exit 1
}

# The spirit-stone shop opened from its HUD button at both sizes, with the
# first offer's details beside it: the panel, the gold title and prices, the
# offers' icons and Chinese button labels, the detail text.
t_shop() {  # t_shop SIZE
  local size=$1
  local shop_checks=(--screen --pixels "shop panel" dark 0.26 0.64 0.62 0.74 500
                     --pixels "title 灵石商店" "#ffcc33" 0.4 0.14 0.5 0.19 5
                     --pixels "prices" "#ffcc33" 0.26 0.3 0.64 0.6 1
                     --pixels "Chinese button labels" white 0.26 0.33 0.64 0.62 3
                     --pixels "offer icons" light 0.26 0.2 0.64 0.55 8
                     --pixels "detail popup text" white 0.72 0.2 0.85 0.35 3)
  rm -rf "$out/data-shop-$size"
  SIZE=$size FRAMES="" shot "shop-$size" --seed 5 --data-dir "$out/data-shop-$size" --script "$here/smoke/shop_play.txt"
  "$check" "$out/shop-$size.png" "${shop_checks[@]}" || exit 1
}

# The teleport panel, opened by walking into its NPC west of the arrival
# point: the panel, its gold title, the eight world maps and two instances.
t_teleport() {
  rm -rf "$out/data-teleport"
  FRAMES="" shot teleport --seed 4 --data-dir "$out/data-teleport" --script "$here/smoke/teleport_open.txt"
  "$check" "$out/teleport.png" --pixels "teleport panel" "#2a3550" 0.27 0.2 0.73 0.8 300 \
    --pixels "title 传送" "#ffd27a" 0.45 0.16 0.55 0.22 20 --pixels "world-map buttons" "#30507a" 0.28 0.25 0.72 0.6 500 \
    --pixels "instance buttons" "#2a6a50" 0.28 0.62 0.72 0.68 500 --pixels "Chinese labels" white 0.28 0.25 0.72 0.6 5 || exit 1
}

# The debug console: the start screen's test log writes its first lines after
# 1 s and its loop line after 2 s; Escape opens the console over them.
t_console() {
  printf 'wait 2.5\nkey escape\nwait 0.3\nquit\n' > "$out/console.txt"
  FRAMES="" shot console --data-dir "$out/data-console" --script "$out/console.txt"
  "$check" "$out/console.png" --screen --text 240 60 900 115 --red 50 240 78 700 96 \
    --pixels "console buttons" light 0.18 0.84 0.75 0.92 5 || exit 1
}

# Meditation and a level-up (seeded, so the level-up falls inside the shot):
# the body sits low in the golden ring and pillar, nothing of a standing body
# above it.
t_meditate() {
  rm -rf "$out/data-meditate"
  FRAMES="" shot meditate --seed 5 --data-dir "$out/data-meditate" --script "$here/smoke/meditate_play.txt"
  "$check" "$out/meditate.png" --pixels "level-up ring at the feet" "#d1ca7e/12" 0.42 0.74 0.58 0.84 300 \
    --pixels "pillar of light" "#c1c482/12" 0.45 0.42 0.55 0.55 300 \
    --pixels "seated body in the light" "#adb5c3/14" 0.46 0.64 0.54 0.74 300 \
    --at-most "a standing body" "#adb5c3/14" 0.46 0.5 0.54 0.58 20 || exit 1
}

# The equipment bag, opened from the menu with the starter sword worn: the
# opaque panel, its grid, the grade frames of the icons in the grid and the
# worn slot, the stat text and the gold title.
t_bag() {  # t_bag SIZE
  local size=$1
  local bag_checks=(--screen
                    --pixels "bag panel" "#101820/6" 0.3 0.75 0.7 0.85 300
                    --pixels "grid slots" "#243042" 0.45 0.3 0.8 0.7 300
                    --pixels "sword icon in the grid (grade 2 frame)" "#409e4d" 0.38 0.15 0.47 0.30 5
                    --pixels "worn sword icon (grade 1 frame)" "#8c949e" 0.03 0.38 0.2 0.52 5
                    --pixels "Chinese stat text" white 0.19 0.13 0.36 0.5 3
                    --pixels "title 背包" "#ffcc33" 0.45 0.05 0.55 0.11 3)
  rm -rf "$out/data-bag-$size"
  SIZE=$size FRAMES="" shot "bag-$size" --seed 7 --data-dir "$out/data-bag-$size" --script "$here/smoke/bag_play.txt"
  "$check" "$out/bag-$size.png" "${bag_checks[@]}" || exit 1
}

# The character panel, opened by a tap on the player's status panel: the
# opaque panel, its gold title and rank, and the white stat texts.
t_character() {  # t_character SIZE
  local size=$1
  local char_checks=(--screen
                     --pixels "character panel" "#141c26/6" 0.32 0.6 0.6 0.78 300
                     --pixels "title 角色" "#ffcc33" 0.46 0.21 0.54 0.26 3
                     --pixels "rank text" "#ffcc33" 0.27 0.33 0.37 0.38 3
                     --pixels "stat names" "#e0e0e0/40" 0.27 0.39 0.36 0.63 3)
  rm -rf "$out/data-character-$size"
  SIZE=$size FRAMES="" shot "character-$size" --seed 7 --data-dir "$out/data-character-$size" --script "$here/smoke/character_play.txt"
  "$check" "$out/character-$size.png" "${char_checks[@]}" || exit 1
}

# The starter beast's equipment bag, reached from the menu's 灵兽 and the
# beast's 装备, with the starter sword put on it: the opaque panel, the
# grid, the sword's grade frame in slot one and none in slot two (the slots
# sit at a different share of the width on each screen), the stat sheet,
# the gold title and the beast's name.
t_beast_equip() {  # t_beast_equip SIZE
  local size=$1 one two
  local beast_equip_checks=(--screen
                            --pixels "beast equipment panel" "#101820/6" 0.45 0.82 0.85 0.92 300
                            --pixels "grid slots" "#243042" 0.5 0.25 0.84 0.7 300
                            --pixels "Chinese stat sheet" white 0.05 0.34 0.28 0.55 3
                            --pixels "title 灵兽装备" "#ffcc33" 0.45 0.07 0.55 0.12 3
                            --pixels "beast name 小红龙" "#ffcc33" 0.04 0.14 0.2 0.19 3)
  case $size in
    1280x720) one=(0.05 0.2 0.11 0.31) two=(0.125 0.2 0.185 0.31) ;;
    *) one=(0.142 0.2 0.188 0.31) two=(0.202 0.2 0.248 0.31) ;;
  esac
  rm -rf "$out/data-beast-equip-$size"
  SIZE=$size FRAMES="" shot "beast-equip-$size" --seed 7 --data-dir "$out/data-beast-equip-$size" \
    --script "$here/smoke/beast_equip_play.txt"
  "$check" "$out/beast-equip-$size.png" "${beast_equip_checks[@]}" \
    --pixels "sword worn in slot one (grade 1 frame)" "#8c949e" "${one[@]}" 50 \
    --at-most "slot two empty" "#8c949e" "${two[@]}" 5 || exit 1
}

# The spirit-beast bag from the menu's 灵兽, the starter beast pressed: the
# opaque bag with its empty slots, the beast's slot marked and the next one
# not, the gold titles of the bag and of the point view (which sits at a
# different share of the width on each screen), the detail text and the
# opaque popups.
t_beast() {  # t_beast SIZE
  local size=$1 points
  local beast_checks=(--screen
                      --pixels "beast bag panel" "#101820/6" 0.02 0.09 0.1 0.15 300
                      --pixels "empty slots" "#243042" 0.1 0.3 0.24 0.6 300
                      --pixels "the beast's slot marked" "#847741/30" 0.024 0.17 0.068 0.27 200
                      --at-most "slot two not marked" "#847741/30" 0.095 0.17 0.12 0.27 5
                      --pixels "title 灵兽" "#ffcc33" 0.1 0.1 0.19 0.15 3
                      --pixels "Chinese detail text" white 0.32 0.11 0.5 0.52 3
                      --pixels "detail popup and point view" "#141c26/6" 0.35 0.6 0.8 0.8 300)
  case $size in
    1280x720) points=(0.77 0.1 0.84 0.15) ;;
    *) points=(0.61 0.1 0.68 0.15) ;;
  esac
  rm -rf "$out/data-beast-$size"
  SIZE=$size FRAMES="" shot "beast-$size" --seed 7 --data-dir "$out/data-beast-$size" --script "$here/smoke/beast_play.txt"
  "$check" "$out/beast-$size.png" "${beast_checks[@]}" --pixels "title 加点" "#ffcc33" "${points[@]}" 3 || exit 1
}

# The longest runs first, so the last to start are short ones.
for size in 1280x720 2400x1080; do
  for t in fight shop bag character beast_equip beast hud; do job "$t-$size" "t_$t" "$size"; done
done
for t in first_map swim meditate settings teleport story console start map text panel; do job "$t" "t_$t"; done
wait
failed=0
for name in "${jobs_started[@]}"; do
  if [ "$(cat "$out/$name.rc" 2>/dev/null)" != 0 ]; then
    echo "FAILED: $name"
    sed 's/^/  /' "$out/$name.log"
    failed=1
  fi
done
[ "$failed" = 0 ] || exit 1
echo "window smoke: every screenshot checks out"
