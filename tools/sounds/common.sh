# What the sound recipes share; sourced by tools/sounds/frame, make and music, never run alone.
# Needs sox with Ogg Vorbis (Debian: sox libsox-fmt-base) and python3.

out=content/sounds
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
rate=44100

# Every recipe is repeatable (sox -R), so the same recipe gives the same file.
sox_() { sox -R -V${SOX_VERBOSE:-1} "$@"; }
raw() { echo -r "$rate" -c 1; }

# The loudness of each kind of sound in its file: the RMS of its loudest tenth of a second, in dB below full scale.
# The list's volume (content/sounds/sounds.yaml) sets the music and the ambience lower still, beneath the effects.
# The levels leave room for twenty workers striking at once: their mix stays below full scale.
effect_level=-23
music_level=-23
ambience_level=-28
# No file peaks higher: a sharp attack is lowered to it, so that many of them together do not clip.
peak_ceiling=-6

# Brings a sound to a loudness, lowering it instead where its peak would pass the ceiling: level IN OUT DB.
# The loudness is measured as the game's sound test measures it: the RMS of the loudest 0.1 s (stepped by 10 ms), or
# of the whole sound when it is shorter.
level() {
    local in=$1 to=$2 target=$3
    sox_ "$in" -b 16 -e signed -t raw "$work/measure.raw"
    sox_ "$in" "$to" gain "$(python3 - "$work/measure.raw" "$target" "$peak_ceiling" <<'PY'
import array, math, sys
samples = array.array("h", open(sys.argv[1], "rb").read())
target, ceiling = float(sys.argv[2]), float(sys.argv[3])
window, step = 4410, 441
squares = [0.0]
for s in samples:
    squares.append(squares[-1] + (s / 32768) ** 2)
if len(samples) <= window:
    loudest = squares[-1] / max(len(samples), 1)
else:
    loudest = max(squares[i + window] - squares[i] for i in range(0, len(samples) - window + 1, step)) / window
peak = max(abs(s) for s in samples) / 32768
print(min(target - 10 * math.log10(loudest), ceiling - 20 * math.log10(peak)))
PY
)"
}

# Levels a sound of a kind and saves it as content/sounds/NAME.ogg: save IN NAME [effect|music|ambience].
# Mono, 44.1 kHz, Vorbis at quality 3 for effects and ambience, 4 for music, whose tunes need it.
save() {
    local kind=${3:-effect} quality=3 target
    case "$kind" in
        effect) target=$effect_level ;;
        music) target=$music_level quality=4 ;;
        ambience) target=$ambience_level ;;
        *) echo "save: no kind of sound named $kind" >&2; exit 1 ;;
    esac
    level "$1" "$work/levelled.wav" "$target"
    sox_ "$work/levelled.wav" -C "$quality" "$out/$2.ogg"
}
