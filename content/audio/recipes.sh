# The sounds that are synthesised rather than scored, read by render.sh. A recipe writes layers into the current
# folder, and whatever it writes there is mixed.

# layer START EFFECT...: a layer made by sox effects, beginning START seconds in.
layer() {
  local start=$1
  shift
  layers=$((${layers:-0} + 1))
  sox -R -r "$RATE" -c 2 -n -e float -b 32 "$layers.wav" "$@" vol 0.2 pad "$start"
}

# ring START SECONDS HZ LEVEL: a struck tone. HZ may be a sweep, as in 200/60.
ring() { layer "$1" synth "$2" sine "$3" fade l 0 "$2" "$2" fade h 0.001 vol "$4"; }

# burst START SECONDS LOW-HIGH LEVEL: a dying puff of noise in that band.
burst() { layer "$1" synth "$2" whitenoise vol 0.5 sinc "$3" fade l 0 "$2" "$2" fade h 0.001 vol "$4"; }

# knock START HZ LEVEL: wood or bone.
knock() {
  ring "$1" 0.12 "$2" "$3"
  ring "$1" 0.05 $(($2 * 27 / 10)) "$(calc "$3 / 2")"
  burst "$1" 0.05 1200-5000 "$3"
}

# coin START HZ LEVEL: the overtones of a disc are not whole multiples.
coin() {
  ring "$1" 0.7 "$2" "$3"
  ring "$1" 0.5 $(($2 * 173 / 100)) "$(calc "$3 * 0.6")"
  ring "$1" 0.3 $(($2 * 233 / 100)) "$(calc "$3 * 0.4")"
  burst "$1" 0.03 4000-10000 "$3"
}

cue_click() { knock 0 820 1; }

cue_place() {
  ring 0 0.35 210/110 1
  knock 0 330 0.6
  burst 0.02 0.3 300-1800 0.6
}

# Each bounce comes sooner and softer.
cue_dice() {
  knock 0 1150 1
  knock 0.04 1480 0.6
  knock 0.17 1260 0.8
  knock 0.23 1590 0.55
  knock 0.33 1100 0.6
  knock 0.42 1420 0.5
  knock 0.5 1210 0.4
  knock 0.56 1520 0.3
  knock 0.6 1180 0.25
  knock 0.63 1350 0.15
}

cue_coins_in() {
  coin 0 2350 0.7
  coin 0.06 2790 0.6
  coin 0.14 3130 0.8
  coin 0.2 3520 1
}

cue_coins_out() {
  coin 0 2960 0.8
  coin 0.1 2350 0.7
  coin 0.21 1870 0.5
  knock 0.33 260 0.9
}

# A ratchet, the jaws, and the splinters.
cue_trap() {
  knock 0 1700 0.3
  knock 0.06 1900 0.3
  burst 0.16 0.5 500-7000 1.6
  ring 0.16 0.7 170/45 1
  ring 0.16 0.8 617 0.3
  ring 0.16 0.6 1043 0.25
  knock 0.3 950 0.3
  knock 0.39 720 0.2
}

# A small growl with a question in it.
cue_monster() {
  layer 0 synth 0.4 sawtooth 120:78 tremolo 31 80 lowpass 1100 equalizer 520 2q 9 fade h 0.04 0.4 0.15 vol 0.5
  layer 0.33 synth 0.2 sawtooth 110/230 tremolo 38 60 lowpass 1400 equalizer 800 2q 9 fade h 0.03 0.2 0.1 vol 0.35
}

# A hiss, and bubbles sinking through it.
cue_decompose() {
  layer 0 synth 0.9 pinknoise sinc 900-5000 tremolo 17 60 fade t 0.08 0.9 0.8 vol 0.5
  ring 0.05 0.2 620/1500 0.7
  ring 0.18 0.22 480/1200 0.7
  ring 0.3 0.25 370/900 0.8
  ring 0.47 0.3 270/700 0.8
  ring 0.66 0.4 180/480 0.9
}

# A draught in a stone hall, a candle, and a leak. The air fades in and out over the same four seconds, at equal
# power, so that it stays level where the end is folded onto the start.
HALL_SECONDS=40
ambient_hall() {
  local air=$((HALL_SECONDS + 4)) at drip
  layer 0 synth $air brownnoise brownnoise vol 0.5 highpass 60 lowpass 420 tremolo 0.075 30 fade q 4 $air 4
  layer 0 synth $air pinknoise pinknoise bandpass 640 2q tremolo 0.125 65 fade q 4 $air 4 vol 0.5
  for at in 1.2 1.31 6.7 9.4 9.47 14.9 19.2 19.36 24.8 28.1 31.5 31.58 37.3; do
    burst $at 0.04 1800-6000 0.4
  done
  for drip in 3.4:900 11.8:1120 17.1:820 26.3:1010 34.6:760; do
    ring "${drip%:*}" 0.2 "${drip#*:}/2400" 0.55
  done
}
