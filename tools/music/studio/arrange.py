"""Plays a score through its form, and turns chord patterns into the notes of each part."""

from dataclasses import dataclass, field, replace
from itertools import cycle, islice, pairwise

from . import instruments, notation, theory

LEAD = "lead"
DOUBLINGS = {"=lead": 0, "=lead+12": 12, "=lead-12": -12}
VOICING_NOTES = ("a", "b", "c", "d", "e")
POWER_CHORD = ("1", "5", "8")
BASE_VELOCITY = 92
MARK_VELOCITIES = {notation.ACCENT: 20, notation.GHOST: -26}
OFF_BEAT_VELOCITY = -7


@dataclass(frozen=True)
class Note:
    """Times are in ticks. `step` is what the score says, and `chord` what it sounds over."""

    start: int
    end: int
    pitch: int
    velocity: int
    section: str
    step: notation.Step
    chord: theory.Chord


@dataclass
class Arrangement:
    notes: dict
    section_starts: list = field(default_factory=list)
    end: int = 0


class _Section:
    """One section of a score, with its chords laid out in time."""

    def __init__(self, score, name):
        self.score = score
        self.name = name
        self.lines = score.sections[name]
        bars = notation.bars_of(self.lines["chords"])
        self.bar_count = len(bars)
        self.beats = self.bar_count * score.beats_per_bar
        steps = notation.read_steps(bars, score.beats_per_bar)
        self.chords = [(step.start, theory.Chord.parse(step.word)) for step in steps]
        self.energy = float(self.lines.get("energy", 1))
        self.transpose = score.transpose + int(self.lines.get("transpose", 0))

    def lead_into(self, following):
        """Lets the bass of the last bar walk to the first chord of what follows."""
        self.chords.append((self.beats, following.chords[0][1]))

    def notes(self, part, first_beat):
        line = self.lines.get(part.name, notation.REST)
        shift = 0 if part.is_drums else self.transpose + DOUBLINGS.get(line, 0)
        if line in DOUBLINGS:
            line = self.lines[LEAD]
        steps = self._steps(part, line)
        if not part.is_drums:
            steps = [piece for step in steps for piece in self._follow_chords(step)]
        for step in steps:
            start = self.score.tick(first_beat + step.start)
            end = self.score.tick(first_beat + step.start + step.length)
            chord = self._chord_at(step.start)
            for pitch in self._pitches(part, step, chord):
                yield Note(start, end, pitch + shift, self._velocity(step), self.name, step, chord)

    def _steps(self, part, line):
        pattern = notation.bars_of(line)
        is_tune = part.name == LEAD and line != notation.REST
        if self.bar_count % len(pattern) or (is_tune and len(pattern) != self.bar_count):
            raise ValueError(
                f"[{self.name}] has {self.bar_count} bars of chords, {len(pattern)} of {part.name}")
        bars = list(islice(cycle(pattern), self.bar_count))
        if part.is_drums:
            bars[-1] = self.lines.get("fill") or bars[-1]
        steps = notation.read_steps(bars, self.score.beats_per_bar)
        if part.is_drums and self.lines.get("enter"):
            steps[0].word += self.lines["enter"]
        return steps

    def _follow_chords(self, step):
        """A pattern's note that is held over a change of chord is struck anew in the new one."""
        if step.is_written_out:
            return [step]
        end = step.start + step.length
        cuts = [step.start, *(beat for beat, _ in self.chords if step.start < beat < end), end]
        return [replace(step, start=start, length=stop - start) for start, stop in pairwise(cuts)]

    def _chord_at(self, beat):
        return [chord for start, chord in self.chords if start <= beat][-1]

    def _pitches(self, part, step, chord):
        word = step.word
        if part.is_drums:
            return [instruments.DRUMS[letter] for letter in word]
        if step.is_written_out:
            return [theory.pitch(name) for name in word.split("+")]
        voicing = chord.voicing(part.centre)
        if word == "x":
            return voicing
        if word in VOICING_NOTES:
            octave, voice = divmod(VOICING_NOTES.index(word), len(voicing))
            return [voicing[voice] + 12 * octave]
        if word == "p":
            return [_bass_degree(degree, chord, part.centre) for degree in POWER_CHORD]
        if word == "n":
            return [self._approach(part, step, chord)]
        return [_bass_degree(word, chord, part.centre)]

    def _approach(self, part, step, chord):
        """The note just below the coming bass note, of the key as the present chord bends it."""
        coming = self._chord_at(step.start + step.length)
        target = theory.nearest(coming.bass, part.centre)
        if (target - 1) % 12 in chord.pitch_classes:
            return target - 1
        if (target - 2) % 12 in chord.pitch_classes:
            return target - 2
        return target - 1 if (target - 1) % 12 in theory.scale(self.score.key) else target - 2

    def _velocity(self, step):
        velocity = BASE_VELOCITY * self.energy
        velocity += sum(MARK_VELOCITIES.get(mark, 0) for mark in step.marks)
        if step.start.denominator > 1:
            velocity += OFF_BEAT_VELOCITY
        return max(1, min(127, round(velocity)))


def _bass_degree(word, chord, centre):
    bass = theory.nearest(chord.bass, centre)
    third, fifth = (bass + (chord.root + step - bass) % 12 for step in chord.intervals[1:3])
    return {"1": bass, "3": third, "5": fifth, "5,": fifth - 12, "8": bass + 12}[word]


def arrange(score):
    arrangement = Arrangement({name: [] for name in score.parts})
    beat = 0
    sections = [_Section(score, name) for name in score.form]
    for section, following in zip(sections, sections[1:] + sections[:1]):
        section.lead_into(following)
        arrangement.section_starts.append((section.name, score.tick(beat)))
        for part in score.parts.values():
            arrangement.notes[part.name] += section.notes(part, beat)
        beat += section.beats
    arrangement.end = score.tick(beat)
    return arrangement
