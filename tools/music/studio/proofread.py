"""Finds written notes that are likely to sound wrong. A `^` after a note says it is meant."""

from . import notation, theory

# Anything shorter passes before the ear takes it as part of the chord.
SHORTEST_CLASH_BEATS = 0.5


def _is_on_strong_beat(score, step):
    beat = step.start % score.beats_per_bar
    return beat == 0 or (score.beats_per_bar == 4 and beat == 2)


def _fault(score, note, written_pitch):
    tones = note.chord.pitch_classes
    if written_pitch % 12 in tones:
        return None
    if written_pitch % 12 not in theory.scale(score.key):
        return "is in neither the key nor"
    is_exposed = _is_on_strong_beat(score, note.step) or note.step.length > 1
    rubs = (written_pitch - 1) % 12 in tones
    if rubs and is_exposed and note.step.length >= SHORTEST_CLASH_BEATS:
        return "clashes with"
    return None


def doubts(score, arrangement):
    """One line for each doubtful note, however often it is repeated or doubled."""
    found = set()
    for notes in arrangement.notes.values():
        for note in notes:
            step = note.step
            if not step.is_written_out or notation.COLOUR in step.marks:
                continue
            for name in step.word.split("+"):
                if fault := _fault(score, note, theory.pitch(name)):
                    bar = step.start // score.beats_per_bar + 1
                    found.add(f"[{note.section}] bar {bar}: {name} {fault} {note.chord.name}")
    return sorted(found)
