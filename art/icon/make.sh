#!/usr/bin/env bash
# Remakes the desktop icon in dist/icons/ from the game's own pictures: Rama's portrait from the battles
# on the sunset sky of the splash. With names, remakes it only when one of them is under dist/icons/.
set -euo pipefail
cd "$(dirname "$0")"
if (($# > 0)); then
  ours=0
  for arg in "$@"; do [[ $arg == dist/icons/* ]] && ours=1; done
  ((ours)) || exit 0
fi
/usr/bin/python3 icon.py ../../resources ../../dist/icons
