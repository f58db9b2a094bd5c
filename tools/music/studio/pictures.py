"""Draws a song for proofreading: its piano roll, its chart and its MP3's spectrogram."""

import numpy as np
from matplotlib.figure import Figure
from scipy import signal

from . import audio, chart
from .arrange import LEAD, arrange
from .score import load

CHART_ROWS = [*chart.LANE_KEYS["L"], *chart.LANE_KEYS["R"],
              chart.MINI_WINDOW_KEY, chart.SPECIAL_EFFECT_KEY]
CHART_LABELS = ["left 1", "left 2", "left 3", "right 1", "right 2", "right 3", "mini", "special"]


def _draw_bars(axes, score, spans, rows, **style):
    starts = [score.seconds(span.start) for span in spans]
    widths = [max(0.85 * score.seconds(span.end - span.start), 0.1) for span in spans]
    axes.barh(rows, widths, left=starts, **style)


def _draw_roll(axes, score, arrangement):
    for index, (name, notes) in enumerate(reversed(arrangement.notes.items())):
        if not score.parts[name].is_drums:
            colour = "black" if name == LEAD else f"C{index}"
            _draw_bars(axes, score, notes, [note.pitch for note in notes], color=colour, label=name)
    for name, tick in arrangement.section_starts:
        axes.axvline(score.seconds(tick), color="grey", linewidth=0.5)
        axes.text(score.seconds(tick), 1, name, transform=axes.get_xaxis_transform(), va="top")
    axes.legend(loc="lower right", fontsize="small")
    axes.set_title(score.title)


def _draw_chart(axes, score, arrangement):
    keys = chart.chart_keys(score, arrangement)
    colours = ["red" if key.velocity == chart.HEAVY_VELOCITY else "black" for key in keys]
    _draw_bars(axes, score, keys, [CHART_ROWS.index(key.number) for key in keys], color=colours)
    axes.set_yticks(range(len(CHART_ROWS)), CHART_LABELS)
    axes.axhline(2.5, color="grey", linewidth=0.5)


def _draw_spectrogram(axes, sound):
    """Its height is in MIDI keys, like the roll's, so that the two can be compared."""
    hertz, times, power = signal.spectrogram(sound.mean(axis=1), audio.RATE, "hann", 4096, 3072)
    shown = (hertz > 35) & (hertz < 12000)
    keys = 69 + 12 * np.log2(hertz[shown] / 440)
    decibels = 10 * np.log10(power[shown] + 1e-14)
    axes.pcolormesh(times, keys, decibels, vmin=-85, vmax=-30, cmap="magma", shading="nearest")


def draw(files, path):
    score = load(files.score)
    arrangement = arrange(score)
    figure = Figure(figsize=(18, 9), layout="tight")
    roll, lanes, spectrum = figure.subplots(3, sharex=True, height_ratios=(3, 1.2, 3))
    _draw_roll(roll, score, arrangement)
    _draw_chart(lanes, score, arrangement)
    _draw_spectrogram(spectrum, audio.read_mp3(files.audio))
    path.parent.mkdir(parents=True, exist_ok=True)
    figure.savefig(path)
