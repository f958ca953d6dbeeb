#!/usr/bin/env bash
# Remakes the world pictures under resources/: ground, plants, buildings, animals, people, enemies, towers,
# shots, icons and the battle backdrops. With names (paths under resources/), only those that are ours;
# names that are not ours are skipped without a word.
#
#   bash art/blender/make.sh                       everything, in two Blender processes of 4 threads each
#   bash art/blender/make.sh assets/others/rama.png
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cd "$here"
python=/usr/bin/python3
jobs=${ART_JOBS:-2}
threads=${ART_THREADS:-4}
mkdir -p out/logs

# Keep only the names that this kit makes; without names, make everything.
if [ $# -gt 0 ]; then
  mapfile -t ours < <("$python" kit/names.py "$@")
  [ ${#ours[@]} -eq 0 ] && exit 0
else
  ours=()
fi

renders=()
flats=()
for name in "${ours[@]}"; do
  if "$python" kit/names.py --flat "$name" >/dev/null; then flats+=("$name"); else renders+=("$name"); fi
done

if [ $# -eq 0 ] || [ ${#renders[@]} -gt 0 ]; then
  rm -f out/logs/render-[0-9]*.log
  pids=()
  for ((i = 0; i < jobs; i++)); do
    blender -b -t "$threads" -P kit/make.py -- --slice "$i/$jobs" --threads "$threads" "${renders[@]}" \
      > "out/logs/render-$i.log" 2>&1 &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do wait "$pid"; done
  grep -h '^[>!]' out/logs/render-[0-9]*.log || true
fi

# Flat pictures and the backdrops are drawn from the rendered tiles and trees, so they come last.
if [ $# -eq 0 ] || [ ${#flats[@]} -gt 0 ]; then
  "$python" kit/flat.py "${flats[@]}"
fi
