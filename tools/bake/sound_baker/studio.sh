# What baking an effect and baking a score have in common.
set -euo pipefail
shopt -s inherit_errexit
# The build already runs a bake on every core.
export LC_ALL=C OMP_NUM_THREADS=1

readonly studioRate=44100 gameRate=22050
readonly soundFont=/usr/share/sounds/sf3/MuseScore_General_Lite.sf3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "$*" >&2
    exit 1
}

calc() { awk "BEGIN { printf \"%.10g\", $1 }"; }

# A fixed seed and no dither: every bake gives the same bytes.
sox() { command sox -R -D -V1 "$@"; }

# The lowest string of a bass guitar. Below it lies only the stray note that abc2midi plays for a chord tone that the
# chord does not have, such as the fourth of a triad.
readonly lowestNote=28

# engrave SCORE MIDI: abc2midi succeeds whatever it is given, but a bar of the wrong length would put a voice out of step.
engrave() {
    local report
    report=$(abc2midi "$1" -o "$2")
    if grep -E 'Error|Warning' <<<"$report" >&2; then fail "$1 is not a clean score"; fi
    report=$(mftext "$2" | awk -v lowest=$lowestNote -F 'pitch=' '/Note on/ && $2 + 0 < lowest { print "  " $0 }')
    if [[ $report ]]; then fail "$1 plays notes below the bass:"$'\n'"$report"; fi
}

# perform MIDI WAV [FLUIDSYNTH OPTION...]
perform() {
    [[ -f $soundFont ]] || fail "$soundFont is missing: run scripts/install-packages"
    # Unpacking the whole font takes seconds, so it is loaded without selecting any instrument, and each on demand.
    echo "load $soundFont 0" >"$work/fluidsynth.conf"
    fluidsynth -niq -f "$work/fluidsynth.conf" -o synth.default-soundfont= -o synth.dynamic-sample-loading=1 \
        -o synth.lock-memory=0 -o player.reset-synth=0 -r $studioRate -O float -F "$2" "${@:3}" "$1" >/dev/null
}

# foldLoop IN OUT SECONDS: lays what rings on after the loop's end over its start, so that the seam cannot be heard.
foldLoop() {
    local samples
    samples=$(calc "int($3 * $gameRate + 0.5)")
    sox "$1" "$work/tail.wav" pad 0 "$3" trim "${samples}s"
    sox -m -v 1 "$1" -v 1 "$work/tail.wav" "$2" trim 0 "${samples}s"
}

# The music's loudness, which the movies share and the effects follow, and the true peak that no sound may pass, with
# room for the measures to differ (LUFS and dBTP, as EBU R128 measures them). A portable game plays at about -18 LUFS
# as a whole, so the music lies a little under that, and the effects and speech stand over it.
readonly musicLoudness=-20 truePeakCeiling=-1.5

# loudness FILE: the integrated loudness and the true peak. A sound shorter than a gating block has no loudness.
loudness() {
    ffmpeg -hide_banner -nostats -i "$1" -af loudnorm=print_format=json -f null - 2>&1 |
        awk -F '"' '/"input_i"/ { loudness = $4 } /"input_tp"/ { peak = $4 } END { print loudness, peak }'
}

# playedLoudness FILE: a mono file as the game plays it, at full level in both channels: its integrated loudness, its
# loudest momentary loudness (over 400 ms, which a short effect is heard by) and its true peak. It is padded, so that
# the momentary window passes over its end.
playedLoudness() {
    ffmpeg -hide_banner -nostats -v verbose -i "$1" \
        -af 'pan=stereo|c0=c0|c1=c0,apad=pad_dur=0.5,ebur128=peak=true:framelog=verbose' -f null - 2>&1 |
        awk '/ M:/ { sub(/.* M: */, ""); if (loudest == "" || $1 + 0 > loudest) loudest = $1 + 0 }
             /^ +I:/ { integrated = $2 } /^ +Peak:/ { peak = $2 } END { print integrated, loudest, peak }'
}

# master IN OUT CHANGE [CEILING]: moves the level by CHANGE dB, as far as the true peak ceiling allows. Only the level
# moves.
master() {
    local loudness peak ceiling=${4:-$truePeakCeiling}
    read -r loudness peak <<<"$(loudness "$1")"
    sox "$1" -e signed -b 16 "$2" gain "$(calc "($3 < $ceiling - ($peak) ? $3 : $ceiling - ($peak))")"
}
