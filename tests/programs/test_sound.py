"""Sound and charts, through the driver and the real game."""

import random
import subprocess
import wave
from collections import defaultdict
from fractions import Fraction

from programs import BUILD, PATIENCE_SECONDS, SOURCE, ProgramTest


def notes_by_midicsv(file):
    listing = subprocess.check_output(["midicsv", file], encoding="latin-1")
    rows = [line.split(", ") for line in listing.splitlines()]
    quarter = int(rows[0][5])
    tempos = [(0, 500_000)] + [(int(row[1]), int(row[3])) for row in rows if row[2] == "Tempo"]
    tempos.sort(key=lambda change: change[0])
    ends = [start for start, _ in tempos[1:]] + [float("inf")]

    def milliseconds(tick):
        spent = [max(min(tick, end) - start, 0) * us for (start, us), end in zip(tempos, ends)]
        return Fraction(sum(spent), 1000 * quarter)

    notes, held = [], defaultdict(list)
    for track, tick, kind, *data in rows:
        if kind not in ("Note_on_c", "Note_off_c"):
            continue
        channel, key, velocity = map(int, data)
        if kind == "Note_on_c" and velocity > 0:
            notes.append([key, velocity, milliseconds(int(tick))])
            held[track, channel, key].append(notes[-1])
        elif held[track, channel, key]:
            note = held[track, channel, key].pop(0)
            note.append(milliseconds(int(tick)) - note[2])
    return sorted((note for note in notes if len(note) == 4), key=lambda note: note[2])


def write_jumble(file, seed):
    """Three tracks of every kind of event, on so few keys that notes overlap all the time."""
    dice = random.Random(seed)
    lines = [f"0, 0, Header, 1, 3, {dice.choice([25, 96, 480, 960])}"]
    for track in (1, 2, 3):
        lines.append(f"{track}, 0, Start_track")
        tick = 0
        for _ in range(200):
            tick += dice.choice([0, 0, 1, 60, 200, 1700])
            note = f"{dice.randrange(2)}, {dice.randrange(96, 99)}"
            events = 3 * [f"Note_on_c, {note}, {dice.randrange(1, 128)}"]
            events += [f"Note_on_c, {note}, 0", f"Note_off_c, {note}, 64", "Program_c, 0, 5"]
            events += [f"Tempo, {dice.randrange(200_000, 1_500_000)}", 'Marker_t, "verse"']
            events += ["Channel_aftertouch_c, 1, 9", "Pitch_bend_c, 0, 9000"]
            events += ["System_exclusive, 3, 126, 9, 247", f"Control_c, {note}, 1"]
            lines.append(f"{track}, {tick}, {dice.choice(events)}")
        lines.append(f"{track}, {tick}, End_track")
    lines.append("0, 0, End_of_file\n")
    subprocess.run(["csvmidi", "-", file], input="\n".join(lines), text=True, check=True)
    return file


class Sound(ProgramTest):
    def test_the_midi_reader_agrees_with_midicsv(self):
        files = [*SOURCE.glob("assets/Midi/*.mid"), *SOURCE.glob("tests/fixtures/midi/*.mid")]
        files += [write_jumble(self.folder / f"{seed}.mid", seed) for seed in range(8)]

        for file, answer in zip(files, self.drive(f"midi {file}" for file in files), strict=True):
            with self.subTest(file.name):
                wanted = notes_by_midicsv(file)
                self.assertTrue(wanted)
                for ours, theirs in zip(answer["notes"], wanted, strict=True):
                    self.assertEqual(ours[:2], theirs[:2])
                    self.assertAlmostEqual(ours[2], float(theirs[2]), delta=1e-6)
                    self.assertAlmostEqual(ours[3], float(theirs[3]), delta=0.500001)

    def test_a_recording_is_as_long_as_the_device_has_played(self):
        file = self.folder / "heard.wav"
        nowhere = self.folder / "no" / "such"
        commands = ["wait 1", f"record {file}", "wait 1", f"record {nowhere}", "stall 1"]
        commands += [f"midi {file}", f"midi {nowhere}"]
        answers = self.drive(commands, "--audio-drift", "-2.5")

        refused = [index for index, answer in enumerate(answers) if not answer["ok"]]
        self.assertEqual(refused, [3, 5, 6])
        with wave.open(str(file)) as sound:
            self.assertEqual(sound.getparams()[:4], (2, 2, 48_000, 93_600))

    def test_without_an_audio_device_the_game_says_so_and_runs(self):
        self.environment.update(SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="none")
        command = ["timeout", str(PATIENCE_SECONDS), BUILD / "purrlo-cats", "--verbose"]
        with subprocess.Popen(
            [*command, *self.options], env=self.environment, stderr=subprocess.PIPE, text=True
        ) as game:
            self.assertTrue(any("no audio device" in line for line in game.stderr))
            game.terminate()
            self.assertNotIn("no audio device", game.stderr.read())
        self.assertEqual(game.returncode, 0)
