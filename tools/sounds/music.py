#!/usr/bin/env python3
"""Writes the game's music loops as standard MIDI files: music.py NAME OUT.mid REPEATS.

Each piece is a few bars of chords, bass, an arpeggio and a tune, written out REPEATS times in a row so
that the recipe can render it and keep one whole middle repetition: that repetition starts with the
ring of the one before it, which is exactly what it hears when the loop wraps, so the seam is silent.
Only the standard library; the same arguments always give the same bytes.
"""

import struct
import sys

TICKS = 480  # per quarter note

# General MIDI programs (0-based) used below.
NYLON_GUITAR, MARIMBA, FLUTE, STRINGS, ACOUSTIC_BASS = 24, 12, 73, 48, 32
WARM_PAD, CELLO, CELESTA, PIZZICATO, CLARINET = 89, 42, 8, 45, 71
HARP, CHOIR, OBOE, FINGER_BASS, STEEL_DRUMS = 46, 52, 68, 33, 114

# Drum keys on the percussion channel.
KICK, SNARE, CLOSED_HAT, SHAKER = 36, 38, 42, 70


def note(name):
    """MIDI key of a name like C4, F#3 or Bb2 (C4 = 60)."""
    names = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
    key = names[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        key += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return key + 12 * (int(rest) + 1)


# A piece: the loop's length in seconds, beats a bar, the chords one a bar (lowest note first), the tune as
# (key or None for a rest, beats) filling the bars, the arpeggio's pattern (indices into the chord, one
# each eighth; None rests), programs for tune, arpeggio, chords and bass, and an optional drum bar as
# (key, beat, velocity).
PIECES = {
    # The island by day: calm, warm, in G major.
    "surround_01": dict(
        seconds=25.6, beats=4,
        chords=[["G3", "B3", "D4"], ["E3", "G3", "B3"], ["C3", "E3", "G3"], ["D3", "F#3", "A3"],
                ["G3", "B3", "D4"], ["B2", "D3", "F#3"], ["C3", "E3", "G3"], ["D3", "F#3", "A3"]],
        tune=[("D5", 1.5), ("B4", 0.5), ("G4", 1), ("A4", 1), ("B4", 2), ("G4", 1), ("E4", 1),
              ("E4", 1.5), ("G4", 0.5), ("C5", 1), ("B4", 1), ("A4", 3), (None, 1),
              ("B4", 1.5), ("D5", 0.5), ("G5", 1), ("F#5", 1), ("D5", 2), ("B4", 1), ("A4", 1),
              ("G4", 1.5), ("E4", 0.5), ("G4", 1), ("B4", 1), ("A4", 2), ("F#4", 1), (None, 1)],
        arpeggio=[0, 1, 2, 1, 0, 1, 2, 1],
        programs=dict(tune=FLUTE, arpeggio=NYLON_GUITAR, chords=STRINGS, bass=ACOUSTIC_BASS),
        drums=None,
    ),
    # An explorer's cave: slow, low and dark, in D minor.
    "cave_music": dict(
        seconds=12.8, beats=4,
        chords=[["D3", "F3", "A3"], ["Bb2", "D3", "F3"], ["G2", "Bb2", "D3"], ["A2", "C#3", "E3"]],
        tune=[("A4", 2), ("F4", 1), ("E4", 1), ("D4", 3), (None, 1),
              ("G4", 2), ("Bb4", 1), ("A4", 1), ("E4", 3), (None, 1)],
        arpeggio=[0, None, 2, None, 1, None, 2, None],
        programs=dict(tune=CELESTA, arpeggio=HARP, chords=WARM_PAD, bass=CELLO),
        drums=None,
    ),
    # A party event: quick and bright, in C major, with a light beat.
    "party_music": dict(
        seconds=12.8, beats=4,
        chords=[["C4", "E4", "G4"], ["A3", "C4", "E4"], ["F3", "A3", "C4"], ["G3", "B3", "D4"]] * 2,
        tune=[("G5", 0.5), ("E5", 0.5), ("G5", 0.5), ("A5", 0.5), ("G5", 1), ("E5", 1),
              ("C5", 0.5), ("E5", 0.5), ("A5", 1), ("G5", 1), ("E5", 1),
              ("F5", 0.5), ("A5", 0.5), ("C6", 1), ("A5", 1), ("F5", 1),
              ("G5", 0.5), ("F5", 0.5), ("E5", 0.5), ("D5", 0.5), ("D5", 2),
              ("G5", 0.5), ("E5", 0.5), ("G5", 0.5), ("A5", 0.5), ("G5", 1), ("E5", 1),
              ("C5", 0.5), ("E5", 0.5), ("A5", 1), ("G5", 1), ("C6", 1),
              ("A5", 0.5), ("G5", 0.5), ("F5", 1), ("A5", 1), ("F5", 1),
              ("D5", 0.5), ("E5", 0.5), ("F5", 0.5), ("D5", 0.5), ("C5", 1), (None, 1)],
        arpeggio=[0, 2, 1, 2, 0, 2, 1, 2],
        programs=dict(tune=STEEL_DRUMS, arpeggio=MARIMBA, chords=PIZZICATO, bass=FINGER_BASS),
        drums=[(KICK, 0, 96), (CLOSED_HAT, 0.5, 50), (SNARE, 1, 80), (CLOSED_HAT, 1.5, 50),
               (KICK, 2, 96), (KICK, 2.5, 70), (SNARE, 3, 80), (SHAKER, 3.5, 60)],
    ),
    # Old ruins: a slow, searching tune over a held drone, in E with a lowered second.
    "ruin_music": dict(
        seconds=12.8, beats=4,
        chords=[["E3", "B3", "E4"], ["F3", "A3", "C4"], ["E3", "G3", "B3"], ["D3", "F3", "A3"]],
        tune=[("B4", 1), ("C5", 1), ("B4", 1), ("G4", 1), ("A4", 2), ("F4", 2),
              ("G4", 1), ("B4", 1), ("E5", 2), ("D5", 1), ("C5", 1), ("B4", 2)],
        arpeggio=[0, None, 1, 2, None, 1, 2, None],
        programs=dict(tune=OBOE, arpeggio=HARP, chords=CHOIR, bass=CELLO),
        drums=None,
    ),
}


def var_len(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def track(events):
    """One MTrk chunk from (tick, order, bytes) events; order keeps note-offs ahead of note-ons at a tick."""
    data = bytearray()
    now = 0
    for tick, _, message in sorted(events, key=lambda e: (e[0], e[1])):
        data += var_len(tick - now) + message
        now = tick
    data += var_len(0) + b"\xff\x2f\x00"
    return b"MTrk" + struct.pack(">I", len(data)) + bytes(data)


def piece_events(piece, repeats):
    beat = TICKS
    bar = piece["beats"] * beat
    bars = len(piece["chords"])
    events = []

    def add_note(channel, key, start, length, velocity):
        events.append((start, 1, bytes([0x90 | channel, key, velocity])))
        events.append((start + length, 0, bytes([0x80 | channel, key, 0])))

    tempo = round(piece["seconds"] * 1_000_000 / (bars * piece["beats"]))
    events.append((0, 0, b"\xff\x51\x03" + tempo.to_bytes(3, "big")))
    for channel, part in enumerate(("tune", "arpeggio", "chords", "bass")):
        events.append((0, 0, bytes([0xC0 | channel, piece["programs"][part]])))
    # Quieter chords and bass so that the tune sits on top; every channel a little apart in the mix.
    for channel, (volume, pan) in enumerate(((100, 64), (84, 44), (62, 84), (92, 64))):
        events.append((0, 0, bytes([0xB0 | channel, 7, volume])))
        events.append((0, 0, bytes([0xB0 | channel, 10, pan])))
    events.append((0, 0, bytes([0xB9, 7, 80])))

    for r in range(repeats):
        origin = r * bars * bar
        for b, chord in enumerate(piece["chords"]):
            start = origin + b * bar
            keys = [note(n) for n in chord]
            for key in keys:
                add_note(2, key, start, bar - 10, 54)
            add_note(3, keys[0] - 12, start, 2 * beat - 10, 84)
            add_note(3, keys[0] - 12 + (7 if piece["beats"] == 4 else 0), start + 2 * beat, 2 * beat - 10, 72)
            eighth = beat // 2
            for i in range(piece["beats"] * 2):
                index = piece["arpeggio"][i % len(piece["arpeggio"])]
                if index is not None:
                    add_note(1, keys[index] + 12, start + i * eighth, eighth * 2 - 10, 70 if i % 2 else 80)
            for key, at, velocity in piece["drums"] or []:
                add_note(9, key, start + round(at * beat), eighth - 10, velocity)
        at = 0.0
        for name, beats in piece["tune"]:
            if name is not None:
                add_note(0, note(name), origin + round(at * beat), round(beats * beat) - 20, 92)
            at += beats
        if abs(at - bars * piece["beats"]) > 1e-9:
            raise SystemExit(f"music.py: the tune lasts {at} beats, the bars {bars * piece['beats']}")
    return events


def main():
    if len(sys.argv) != 4 or sys.argv[1] not in PIECES:
        raise SystemExit(f"usage: music.py {{{','.join(PIECES)}}} OUT.mid REPEATS")
    name, path, repeats = sys.argv[1], sys.argv[2], int(sys.argv[3])
    piece = PIECES[name]
    header = b"MThd" + struct.pack(">IHHH", 6, 0, 1, TICKS)
    with open(path, "wb") as out:
        out.write(header + track(piece_events(piece, repeats)))
    # The synthesizer plays the notes in whole milliseconds and in blocks of 64 samples at 44.1 kHz: only a
    # loop of a whole number of 6.4 s starts every repetition on the same block, so that they sound the same.
    seconds = piece["seconds"]
    if round(seconds * 1000) % 6400:
        raise SystemExit(f"music.py: {name} lasts {seconds} s, not a multiple of 6.4 s")
    # The loop's length and a sixteenth note, in seconds, for the recipe to cut by.
    print(seconds, seconds / (len(piece["chords"]) * piece["beats"]) / 4)


if __name__ == "__main__":
    main()
