"""Where the scores are, and where the files made from them go."""

from pathlib import Path
from typing import NamedTuple

ROOT = Path(__file__).resolve().parents[3]
SCORES = ROOT / "tools/music/scores"
CHARTS = ROOT / "assets/Midi"
AUDIO = ROOT / "assets/audio"
SERVER = ROOT / "examples/server"
SFX = AUDIO / "sfx"
MEOWS = AUDIO / "meows"
AMBIENCE = AUDIO / "ambience"


class SongFiles(NamedTuple):
    score: Path
    chart: Path
    audio: Path
    preview: Path


def scores(shelf):
    return sorted(SCORES.glob(f"{shelf}/*.score"))


def _song_files(score, chart_folder, audio_folder):
    return SongFiles(
        score=score,
        chart=chart_folder / f"{score.stem}.mid",
        audio=audio_folder / f"{score.stem}.mp3",
        preview=audio_folder / f"{score.stem}_preview.mp3",
    )


def songs():
    """Every song that has a chart, packaged or served, by its id."""
    packaged = [_song_files(score, CHARTS, AUDIO / "songs") for score in scores("songs")]
    served = [_song_files(score, SERVER / "songs", SERVER / "songs") for score in scores("server")]
    return {files.score.stem: files for files in packaged + served}
