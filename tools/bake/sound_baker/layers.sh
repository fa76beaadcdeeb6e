# The words of a recipe. Each line of a recipe adds a layer:
#
#     WORD AT DB ... [SOX EFFECT...]
#
# AT is its start in seconds and DB its peak against the other layers. Lengths are seconds and pitches hertz.
# A SWEEP is FROM/TO or one pitch. A CONTOUR is pitches spread evenly over the length, with an optional vibrato:
# 300,600,400~7:3 rises, falls, and wavers 7 times a second by 3 per cent.

readonly studioFormat=(-r "$studioRate" -c 1 -e float -b 32)
readonly mixHeadroom=24
declare -rA formants=([a]="800 1250 2700" [e]="520 1900 2600" [i]="310 2300 3000" [o]="480 820 2600" [u]="330 750 2400")

layers=() voices=() finishing=() family="" loopLength="" spoken=""
# Seeded by the recipe's name, so that no two effects share their noise.
seed=$(basename "$recipe" | cksum | cut -d ' ' -f 1)

# Sets chance to a whole number from 0 to 999.
draw() {
    seed=$(((seed * 1103515245 + 12345) % 2147483648))
    chance=$((seed / 65536 % 1000))
}

# addLayer AT DB INPUT [EFFECT...]
addLayer() {
    local layer=$work/layer${#layers[@]}.wav
    sox -r $studioRate -c 1 "$3" "${studioFormat[@]}" "$layer" "${@:4}" gain -n $(($2 - mixHeadroom)) pad "$1"
    layers+=(-v 1 "$layer")
}

# Effects for a length: one that starts at once and dies away, and one that is held.
dying() { echo "fade t 0.001 fade t 0 $1 $1 fade t 0 $1 $1 fade t 0 $1 $1"; }
held() { echo "fade h 0.012 $1 $(calc "$1 * 0.4")"; }

# addNoise AT DB LENGTH [EFFECT...]
addNoise() {
    draw
    addLayer "$1" "$2" -n synth "$3+$((chance * 20))s" whitenoise gain -12 trim "$((chance * 20))s" "${@:4}"
}

# strike AT DB LENGTH WAVE SWEEP: a pitched body that dies away.
strike() {
    local sweep=$5
    # SoX's smooth sweep turns any other falling wave into a constant; its stepped one does not.
    [[ $4 == sine ]] || sweep=${5/\//-}
    addLayer "$1" "$2" -n synth "$3" "$4" "$sweep" gain -12 "${@:6}" $(dying "$3")
}

# burst AT DB LENGTH LOW HIGH: a band of noise that dies away.
burst() { addNoise "$1" "$2" "$3" highpass "$4" lowpass "$5" lowpass "$5" "${@:6}" $(dying "$3"); }

# whoosh AT DB LENGTH SWEEP WIDTH: a moving band of noise that swells and fades.
whoosh() {
    addNoise "$1" "$2" "$3" lowpass "$5" synth "$3" sine fmod "$4" "${@:6}" \
        fade h "$(calc "$3 * 0.4")" "$3" "$(calc "$3 * 0.58")"
}

# ring AT DB LENGTH PITCH...: the partials of struck metal or glass, each weaker and shorter than the one before.
ring() {
    local level=$2 length=$3 pitch
    for pitch in "${@:4}"; do
        strike "$1" "$level" "$length" sine "$pitch"
        level=$((level - 3)) length=$(calc "$length * 0.75")
    done
}

# bubbles AT DB LENGTH COUNT FROM TO: rising chirps, scattered round a pitch that moves from FROM to TO.
bubbles() {
    local bubble start pitch
    for ((bubble = 0; bubble < $4; bubble++)); do
        draw
        start=$(calc "$1 + $3 * ($bubble + $chance / 1200) / $4")
        draw
        pitch=$((($5 + ($6 - $5) * bubble / $4) * (700 + chance * 6 / 10) / 1000))
        strike "$start" $(($2 - chance % 6 - 6 * bubble / $4)) 0.08 sine $pitch/$((pitch * 5 / 2))
    done
}

# glide AT DB LENGTH sine|saw CONTOUR: a held tone.
glide() {
    awk -v rate=$studioRate -v seconds="$3" -v wave="$4" -v contour="$5" -f "$tool/glide.awk" >"$work/glide.dat"
    addLayer "$1" "$2" "$work/glide.dat" gain -30 "${@:6}" $(held "$3")
}

# sing AT DB LENGTH VOWEL THROAT CONTOUR: a vowel. THROAT is 100 for a man, more for a smaller creature.
sing() {
    local first second third
    read -r first second third <<<"${formants[$4]}"
    glide "$1" "$2" "$3" saw "$6" equalizer $((first * $5 / 100)) 3q 18 equalizer $((second * $5 / 100)) 5q 16 \
        equalizer $((third * $5 / 100)) 7q 12 lowpass $((28 * $5)) "${@:7}"
    voices+=("${layers[-1]}")
}

# laugh AT DB STEP VOWEL THROAT PITCH...: a breath and a falling vowel for each pitch, STEP apart.
laugh() {
    local start=$1 pitch
    for pitch in "${@:6}"; do
        whoosh "$start" $(($2 - 15)) "$(calc "$3 * 0.45")" $((13 * $5)) 700
        sing "$(calc "$start + $3 * 0.2")" "$2" "$(calc "$3 * 0.68")" "$4" "$5" \
            "$pitch,$((pitch * 106 / 100)),$((pitch * 84 / 100))"
        start=$(calc "$start + $3")
    done
}

# say AT DB VOICE PITCH PACE TEXT: speech by a voice variant of espeak-ng, PITCH from 0 to 99, PACE in words a minute.
say() {
    espeak-ng -z -v "en-us+$3" -p "$4" -s "$5" -a 60 -w "$work/spoken.wav" "$6"
    sox "$work/spoken.wav" "${studioFormat[@]}" "$work/speech.wav" gain -n -18 silence 1 1s -55d reverse \
        silence 1 1s -50d fade h 0.035 reverse fade h 0.004
    addLayer "$1" "$2" "$work/speech.wav" "${@:7}" rate $studioRate
    voices+=("${layers[-1]}")
}

# play AT DB PROGRAM|drums NOTES: ABC notes of a tenth of a second each, on a General MIDI instrument.
play() {
    local instrument="program $3"
    [[ $3 == drums ]] && instrument=$'channel 10\n%%MIDI program 0'
    printf '%s\n' X:1 M:none L:1/16 Q:1/4=150 K:C "%%MIDI $instrument" "%%MIDI beat 110 110 110 1" "$4" >"$work/notes.abc"
    engrave "$work/notes.abc" "$work/notes.mid"
    perform "$work/notes.mid" "$work/stereo.wav" -R 0 -C 0
    sox "$work/stereo.wav" "$work/notes.wav" remix - gain -n -12 silence 1 1s -60d
    addLayer "$1" "$2" "$work/notes.wav" "${@:5}"
}

# The remaining words shape the whole mix, in the order in which they are written.

# room AMOUNT: reverberation, from 0 to 100.
room() { finishing+=(pad 0 1 reverb "$1" 60 50 0 0 -5); }

# crunch DB: saturation, which makes a blow louder without raising its peak.
crunch() { finishing+=(gain -n -3 overdrive "$1" 0 gain -12); }

# lasts LENGTH: fades out by then.
lasts() { finishing+=(pad 0 "$1" fade h 0 "$1" "$(calc "$1 * 0.3")"); }

# loops LENGTH: makes an endless loop.
loops() { loopLength=$1; }

# family hits|taps|events|interface|tunes: the effect's role in play, which sets its level (see bake-effect): blows,
# the sounds of a move, what happens to the hero and the world, the screens' controls, and a tune that plays in place of
# the music.
family() { family=$1; }

# spoken: a line that must be understood over the music, levelled by its loudness rather than by its loudest moment.
# Its voices, said or sung, are made denser for that.
spoken() { spoken=yes; }
