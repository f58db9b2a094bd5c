"""Reads a score file: a heading, the band, and the sections that the form strings together."""

import re
from dataclasses import dataclass

from . import instruments, theory

TICKS_PER_BEAT = 480
SECTION_HEAD = re.compile(r"\[(\w+)(?: like (\w+))?\]")
SECTION_SETTINGS = {"chords", "energy", "transpose", "enter", "fill"}


@dataclass(frozen=True)
class Part:
    """One player. `level` is in dB against the others, and `pan` runs from -1 (left) to 1."""

    name: str
    instrument: str
    centre: int | None
    level: float
    pan: float

    @property
    def is_drums(self):
        return self.instrument in instruments.KITS


@dataclass(frozen=True)
class Score:
    id: str
    title: str
    level: str | None
    key: str
    transpose: int
    tempo: float
    beats_per_bar: int
    swing: float
    form: list
    preview: str | None
    parts: dict
    sections: dict

    def tick(self, beat):
        """Swing is applied here and nowhere else, so the chart swings with the band."""
        whole, part = divmod(float(beat), 1)
        if part <= 0.5:
            swung = 2 * part * self.swing
        else:
            swung = 1 - 2 * (1 - part) * (1 - self.swing)
        return round((whole + swung) * TICKS_PER_BEAT)

    def seconds(self, ticks):
        return ticks / TICKS_PER_BEAT * 60 / self.tempo

    def ticks(self, seconds):
        return round(seconds / self.seconds(1))


def _read_blocks(text):
    """Gives {block: {key: value}}, with the heading under "". A repeated key goes on."""
    blocks = {"": {}}
    block = blocks[""]
    models = {}
    for number, line in enumerate(map(str.strip, text.splitlines()), start=1):
        if not line or line.startswith("#"):
            continue
        if head := SECTION_HEAD.fullmatch(line):
            block = blocks[head[1]] = {}
            if head[2]:
                models[head[1]] = head[2]
            continue
        key, colon, value = map(str.strip, line.partition(":"))
        if not colon:
            raise ValueError(f"line {number} is neither 'key: value' nor '[section]'")
        block[key] = f"{block[key]} | {value}" if key in block else value
    for name, model in models.items():
        blocks[name] = blocks[model] | blocks[name]
    return blocks


def _read_part(name, text):
    instrument, centre, level, pan = text.split()
    if instrument not in instruments.KNOWN:
        raise ValueError(f"'{instrument}' is not an instrument")
    centre_pitch = None if centre == "-" else theory.pitch(centre)
    return Part(name, instrument, centre_pitch, float(level), float(pan))


def parse(score_id, text):
    sections = _read_blocks(text)
    heading = sections.pop("")
    parts = {name: _read_part(name, row) for name, row in sections.pop("band").items()}
    for name, section in sections.items():
        if strangers := section.keys() - parts.keys() - SECTION_SETTINGS:
            raise ValueError(f"[{name}] has lines for nobody in the band: {sorted(strangers)}")
    return Score(
        id=score_id,
        title=heading["title"],
        level=heading.get("level"),
        key=heading["key"],
        transpose=int(heading.get("transpose", 0)),
        tempo=float(heading["tempo"]),
        beats_per_bar=int(heading.get("beats", 4)),
        swing=float(heading.get("swing", 0.5)),
        form=heading["form"].split(),
        preview=heading.get("preview"),
        parts=parts,
        sections=sections,
    )


def load(path):
    return parse(path.stem, path.read_text(encoding="utf-8"))
