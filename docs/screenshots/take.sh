#!/usr/bin/env bash
# Retakes the README's screenshots from the real game at 960x540 with velmora-drive, each from a fresh
# saved game, and stores them as small JPEGs here. Usage: docs/screenshots/take.sh [path/to/velmora-drive]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
drive=$(realpath "${1:-$here/../../build/velmora-drive}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# From a fresh saved game: the splash and the story, tapped through to the menu.
to_menu() {
  echo "wait 12000"
  for _ in $(seq 12); do printf 'tap 900 480\nwait 1500\n'; done
}

play() { # NAME, then the commands on standard input
  "$drive" --data "$work/$1" >/dev/null 2>&1
}

{ echo "wait 12000"; echo "shot $work/story.png"; to_menu | tail -n +2; echo "shot $work/menu.png"; } | play story
# The first farm: Shabari's greeting, then the farm once her popups and the goals are closed.
{ to_menu; printf 'tap 230 280\nwait 13000\ntap 480 300\nwait 2000\nshot %s\n' "$work/shabari.png"
  printf 'tap 480 300\nwait 1500\ntap 480 300\nwait 1500\ntap 712 112\nwait 22000\nshot %s\n' "$work/farm.png"; } | play farm
# The war with Bali with two arrow towers, as the first wave walks in.
{ to_menu; echo "scene scripts.level3.gameplaylevel3"
  printf 'wait 3000\ntap 480 300\nwait 1500\ntap 714 114\nwait 2000\n'
  printf 'tap 440 290\nwait 800\ntap 238 100\nwait 1000\ntap 680 170\nwait 800\ntap 238 100\nwait 9000\n'
  echo "shot $work/battle.png"; } | play battle

for name in story menu shabari farm battle; do
  convert "$work/$name.png" -strip -quality 82 "$here/$name.jpg"
done
