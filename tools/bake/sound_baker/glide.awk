# An oscillator that follows a whole pitch contour with vibrato, where SoX's knows one sweep. Writes SoX's text format.
# Variables: rate, seconds, wave (sine or saw) and contour, as layers.sh describes it.

function pitchAt(progress,    position, point) {
    position = progress * (points - 1)
    point = int(position) + 1
    if (point >= points) return pitches[points]
    return pitches[point] * (pitches[point + 1] / pitches[point]) ^ (position - int(position))
}

# The jump is rounded off over two samples, or high notes would alias.
function saw(phase, step) {
    if (phase < step) return 2 * phase - 1 + (1 - phase / step) ^ 2
    if (phase > 1 - step) return 2 * phase - 1 - (1 - (1 - phase) / step) ^ 2
    return 2 * phase - 1
}

BEGIN {
    turn = 8 * atan2(1, 1)
    split(contour, parts, /[~:]/)
    points = split(parts[1], pitches, ",")
    print "; Sample Rate", rate
    print "; Channels 1"
    for (sample = 0; sample < seconds * rate; sample++) {
        time = sample / rate
        step = pitchAt(time / seconds) * (1 + parts[3] / 100 * sin(turn * parts[2] * time)) / rate
        phase = (phase + step) % 1
        printf "0 %.6f\n", 0.5 * (wave == "saw" ? saw(phase, step) : sin(turn * phase))
    }
}
