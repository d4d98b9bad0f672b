#!/usr/bin/env bash
# Renders scores/ and recipes.sh into clips/: everything, or only the clips named (music/title cues/dice).
# Needs abcmidi, fluidsynth, fluid-soundfont-gm, sox and vorbis-tools.
set -euo pipefail
shopt -s inherit_errexit
export LC_ALL=C

HERE=$(cd "$(dirname "$0")" && pwd)
SOUNDFONT=${SOUNDFONT:-/usr/share/sounds/sf2/FluidR3_GM.sf2}
RATE=44100
# In dB. A loop is levelled by its average and a cue by its loudest moment; neither may peak above the ceiling.
LOOP_LOUDNESS=-21
CUE_LOUDNESS=-15
CEILING=-2

source "$HERE/recipes.sh"

calc() { awk "BEGIN { printf \"%.6f\", $1 }"; }

# measure ROW FILE EFFECT...: one figure of sox's statistics.
measure() { sox "$2" -n "${@:3}" stats 2>&1 | awk -v row="$1" 'index($0, row) == 1 { print $4 }'; }

# The bars of the first voice, at the score's metre and tempo (given as Q:1/4=N).
score_seconds() {
  awk -F '[:/=]' '
    /^M:/ { quarters = 4 * $2 / $3 }
    /^Q:/ { tempo = $4 }
    /^V:/ { voice++ }
    voice == 1 && !/^(%|[A-Z]:)/ { bars += gsub(/\|/, "") }
    END { printf "%.6f", bars * quarters * 60 / tempo }' "$1"
}

# Any complaint, such as a bar of the wrong length, stops the render.
play_score() {
  if abc2midi "$1" -o score.mid | grep -E 'Error|Warning' >&2; then
    echo "$1: fix the score" >&2
    exit 1
  fi
  fluidsynth -qni -R 0 -C 0 -g 0.2 -r $RATE -O s32 -F dry.wav "$SOUNDFONT" score.mid
}

play_recipe() {
  mkdir layers
  (cd layers && "$1" && sox -m ./*.wav ../dry.wav)
}

# make_loop SECONDS REVERBERANCE: what rings on past the end is mixed into the start, so the loop has no seam.
make_loop() {
  sox dry.wav wet.wav gain -n -12 highpass 35 pad 0 6 reverb "$2" 55 90 90 15 -4
  sox wet.wav body.wav trim 0 "$1"
  sox wet.wav tail.wav trim "$1"
  sox -m -v 1 body.wav -v 1 tail.wav shaped.wav
}

make_cue() {
  sox dry.wav shaped.wav gain -n -9 highpass 35 pad 0 2 reverb 35 60 60 80 5 -8 \
    reverse silence 1 0.002 -58d fade h 0.04 reverse
}

# encode CLIP ROW LOUDNESS QUALITY: loudness is weighted roughly as the ear weighs it.
encode() {
  local gain headroom out=$HERE/clips/$1.ogg
  gain=$(calc "$3 - ($(measure "$2" shaped.wav pad 0 0.5 highpass 60 treble 4 1500))")
  headroom=$(calc "$CEILING - ($(measure 'Pk lev' shaped.wav))")
  sox -R shaped.wav -b 16 -e signed final.wav gain "$(calc "($gain < $headroom ? $gain : $headroom)")"
  mkdir -p "$(dirname "$out")"
  oggenc -Q -s 1 -q "$4" -o "$out" final.wav
}

render() {
  local score=$HERE/scores/$1.abc
  case $1 in
  music/*)
    play_score "$score"
    make_loop "$(score_seconds "$score")" 62
    encode "$1" 'RMS lev' $LOOP_LOUDNESS 2.5
    ;;
  ambient/hall)
    play_recipe ambient_hall
    make_loop $HALL_SECONDS 85
    encode "$1" 'RMS lev' $LOOP_LOUDNESS 5
    ;;
  cues/*)
    if [[ -f $score ]]; then play_score "$score"; else play_recipe "cue_${1#cues/}"; fi
    make_cue
    encode "$1" 'RMS Pk' $CUE_LOUDNESS 4
    ;;
  *)
    echo "$1: no such clip" >&2
    exit 1
    ;;
  esac
}

all_clips() {
  (cd "$HERE/scores" && printf '%s\n' */*.abc | sed 's/\.abc$//')
  compgen -A function cue_ | sed 's|cue_|cues/|'
  echo ambient/hall
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for clip in ${*:-$(all_clips)}; do
  mkdir -p "$work/$clip"
  (cd "$work/$clip" && render "$clip")
  echo "$clip"
done
