#!/usr/bin/env bash
# Remakes the music and the sound effects under resources/audio/: compose or synthesise a WAV master
# in out/, encode it with LAME (keeping its gapless tag), draw its spectrogram beside it, and check
# the music loops. With names (paths as the game loads them, e.g. audio/cow.mp3), remakes only those;
# names that are not ours are skipped.
set -euo pipefail
cd "$(dirname "$0")"
mkdir -p out ../../resources/audio
music=(spashWinLose gameplaymusic2 Level4To6GameMusic menuMusic)
effects=($(/usr/bin/python3 -c 'import effects; print(*effects.EFFECTS)'))

want_music=() want_effects=()
if (($# == 0)); then
  want_music=("${music[@]}") want_effects=("${effects[@]}")
else
  for arg in "$@"; do
    name=${arg#audio/}
    [[ $name == "$arg" ]] && continue
    name=${name%.mp3}
    [[ " ${music[*]} " == *" $name "* ]] && want_music+=("$name")
    [[ " ${effects[*]} " == *" $name "* ]] && want_effects+=("$name")
  done
fi

if ((${#want_music[@]})); then
  /usr/bin/python3 compose.py out "${want_music[@]}"
  for name in "${want_music[@]}"; do
    lame --silent -q 2 -b 112 "out/$name.wav" "../../resources/audio/$name.mp3"
  done
  loops=()
  for name in "${want_music[@]}"; do loops+=("../../resources/audio/$name.mp3"); done
  /usr/bin/python3 check_loops.py "${loops[@]}"
fi
if ((${#want_effects[@]})); then
  /usr/bin/python3 effects.py out "${want_effects[@]}"
  for name in "${want_effects[@]}"; do
    lame --silent -q 2 -m m -b 64 "out/$name.wav" "../../resources/audio/$name.mp3"
  done
fi
for name in "${want_music[@]}" "${want_effects[@]}"; do
  sox "out/$name.wav" -n spectrogram -x 800 -y 257 -t "$name" -o "out/$name.png"
done
