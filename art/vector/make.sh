#!/usr/bin/env bash
# Remakes the interface pictures (buttons, tabs, meters, panels, small extras) under resources/.
# With names (paths as the game loads them), remakes only those; names that are not ours are skipped.
set -euo pipefail
cd "$(dirname "$0")"
exec /usr/bin/python3 ui.py "$@"
