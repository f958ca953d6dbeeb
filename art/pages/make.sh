#!/usr/bin/env bash
# Remakes the full-screen pages, the story pages, the level buttons and Shabari's popups under resources/.
# With names (paths as the game loads them), remakes only those; names that are not ours are skipped.
set -euo pipefail
cd "$(dirname "$0")"
/usr/bin/python3 pages.py "$@"
/usr/bin/python3 guide.py "$@"
