"""The player's progress, killed with SIGKILL at random moments of earning and buying.

PURRLO_KILLS sets how many kills (6 by default), PURRLO_KILL_SEED the seed of their moments.
"""

import json
import os
import random
import signal
import subprocess
import sys
import time
from dataclasses import dataclass, field

from programs import BUILD, SOURCE, ProgramTest

sys.path.insert(0, str(SOURCE / "tools"))
from players import PAST_THE_INTRODUCTIONS, set_commands  # noqa: E402

KILLS = int(os.environ.get("PURRLO_KILLS", "6"))
SEED = int(os.environ.get("PURRLO_KILL_SEED", "1"))

# The moments are frames, a slice of simulated time apart, and a little real time into the next.
SLICE_SECONDS = 0.05
LONGEST_REAL_DELAY = 0.02

COINS = "currency.Coin"
PLENTY_OF_COINS = 20000
SCORED_SONG = "windowsill_waltz"
# Stars and best scores may only grow.
RESULTS = ["total_star", f"song_highscore_{SCORED_SONG}", f"song_highSTARscore_{SCORED_SONG}"]

# A player past the introductions, whose daily reward is far off.
VETERAN = {
    **PAST_THE_INTRODUCTIONS,
    "eventCount.song_result": "3",
    "total_star": "12",
    # Asked for a rating once, and said never.
    "rate_skip_count": "2",
}


def coin_prices():
    """What each thing for sale costs in coins, by the key that marks it owned."""
    folder = SOURCE / "assets" / "Json"

    def items(file, key="listItems"):
        return json.loads((folder / file).read_text())[key]

    decorations = [
        decoration
        for floor in items("Tower.json", "floors")
        for slot in floor["decorationSlots"]
        for decoration in slot["decorations"]
    ]
    owned = [("itemUnlocked.", item) for file in ("CharacterData.json", "FoodItemData.json",
                                                   "ThemeItemData.json")
             for item in items(file)]
    places = [place for floor in items("Tower.json", "floors") for place in floor["characterSlots"]]
    owned += [("itemUnlocked.", item) for item in decorations + places]
    owned += [("songUnlocked.", song) for song in items("SongData_Config.json", "listSongs")]
    return {prefix + item["id"]: item["price"] for prefix, item in owned
            if item["unlockType"] == "Currency"}


PRICES = coin_prices()

# A daily reward as a new player's, with its first day open.
DAILY_REWARD_AFRESH = {
    f"dailyReward.{key}": "null"
    for key in ("progress", "progressweek", "nextUnlock", "lastShow", "daysfromlastshow",
                "ClaiedDay", "SelectedDay", "adsAvailability", "ClaimedSpecialReward",
                '"Claimed Special Reward"', *(f"ClaimedRewardDay{day}" for day in range(1, 5)))
}


@dataclass
class Moment:
    """What a player does: `lead` up to it, and `during` it, where the kill falls."""

    name: str
    lead: list
    during: list
    spends: bool
    # What the lead must bring on the screen, if anything.
    shows: str | None
    # Set before the game starts; a value of null deletes.
    preferences: dict = field(default_factory=dict)
    # The coins that it pays are the song's score, which was stored first as its best.
    pays_the_score: bool = False


MOMENTS = [
    Moment(
        "a song's result paying out",
        ["auto on", "until Complete 400", "auto off"],
        # The result may first show an advertisement, which a player closes.
        ["wait 3", "tap CloseButton", "wait 6"],
        spends=False,
        shows=None,
        preferences={"current_song": f'"{SCORED_SONG}"'},
        pays_the_score=True,
    ),
    Moment(
        "the daily reward",
        ["until ActionPhase 60", "wait 3"],
        ["wait 0.5", "tap ClaimCoin", "wait 3"],
        spends=False,
        shows="ClaimCoin",
        preferences=DAILY_REWARD_AFRESH,
    ),
    Moment(
        "a video's reward",
        ["until ActionPhase 60", "wait 3"],
        ["wait 0.5", "tap ClaimByVideo", "wait 5.5", "tap CloseButton", "wait 2"],
        spends=False,
        shows="ClaimByVideo",
        preferences=DAILY_REWARD_AFRESH,
    ),
    Moment(
        "a cat bought in the shop",
        ["until ActionPhase 60", "tap SelectSkins", "wait 2"],
        ["wait 0.5", "tap Unlock:Yellow_Cat", "wait 1"],
        spends=True,
        shows="Unlock:Yellow_Cat",
        preferences={"itemUnlocked.Yellow_Cat": "null"},
    ),
    Moment(
        "a decoration bought in the tower",
        ["until ActionPhase 60", "tap Building", "wait 8", "tap Build F01_Cushion", "wait 1"],
        ["wait 0.5", "tap Unlock:F01_VelvetCushion", "wait 1"],
        spends=True,
        shows="Unlock:F01_VelvetCushion",
        # With the stars of the first floor alone, the tower opens on it.
        preferences={"itemUnlocked.F01_VelvetCushion": "null", "decorationSlot.F01_Cushion": "null",
                     "total_star": "3", "building.currency.Star": "3"},
    ),
    Moment(
        "a song unlocked",
        ["until ActionPhase 60", "tap Songs", "wait 2", "tap sardine_samba", "wait 1"],
        ["wait 0.5", "tap Play", "wait 1"],
        spends=True,
        shows="Play",
        preferences={"songUnlocked.sardine_samba": "null"},
    ),
]


def sliced(commands):
    """Each wait cut into slices, so that a kill may fall between any two of them."""
    for command in commands:
        word, *rest = command.split()
        if word != "wait":
            yield command
            continue
        for _ in range(round(float(rest[0]) / SLICE_SECONDS)):
            yield f"wait {SLICE_SECONDS}"


class Kills(ProgramTest):
    def start_driver(self):
        pipes = dict.fromkeys(("stdin", "stdout"), subprocess.PIPE)
        command = [BUILD / "purrlo-drive", *self.options]
        # Its log is not read, and would fill a pipe.
        driver = self.enterContext(
            subprocess.Popen(command, env=self.environment, text=True,
                             stderr=subprocess.DEVNULL, **pipes)
        )
        self.addCleanup(driver.kill)
        return driver

    def saved(self):
        """What a restart finds of the results and the coins, and what is owned."""
        keys = [COINS, *RESULTS, *PRICES]
        answers = self.drive([f"pref {key}" for key in keys])
        return {key: answer["value"] for key, answer in zip(keys, answers)}

    def kill_during(self, moment, chance):
        driver = self.start_driver()
        for command in moment.lead:
            self.assertTrue(ask(driver, command)["ok"], f"{moment.name}: {command}")
        if moment.shows:
            shown = [node["name"] for node in ask(driver, "ui")["nodes"] if node["tappable"]]
            self.assertIn(moment.shows, shown, moment.name)
        steps = list(sliced(moment.during))
        for command in steps[: chance.randrange(len(steps) + 1)]:
            ask(driver, command)
        print("wait 1", file=driver.stdin, flush=True)
        time.sleep(chance.uniform(0, LONGEST_REAL_DELAY))
        driver.send_signal(signal.SIGKILL)
        driver.wait()

    def assert_nothing_lost(self, moment, before, after, told):
        """True when the earning or the buying was kept."""
        for key in RESULTS:
            self.assertGreaterEqual(after[key] or -1, before[key] or -1, f"{told}: {key}")
        newly_owned = [key for key in PRICES if (after[key] or 0) >= 1 > (before[key] or 0)]
        lost = [key for key in PRICES if (after[key] or 0) < (before[key] or 0)]
        self.assertEqual(lost, [], told)
        spent = before[COINS] - after[COINS]
        if moment.spends:
            self.assertEqual(spent, sum(PRICES[key] for key in newly_owned), told)
            return bool(newly_owned)
        self.assertLessEqual(spent, 0, told)
        self.assertEqual(newly_owned, [], told)
        if moment.pays_the_score:
            self.assertGreaterEqual(after[f"song_highscore_{SCORED_SONG}"] or -1, -spent, told)
        return spent < 0

    def test_no_kill_loses_a_result_or_takes_coins_for_nothing(self):
        chance = random.Random(SEED)
        kept = {moment.name: [0, 0] for moment in MOMENTS}
        for kill in range(KILLS):
            moment = chance.choice(MOMENTS)
            values = {**VETERAN, COINS: PLENTY_OF_COINS, **moment.preferences}
            self.drive(set_commands(values))
            before = self.saved()
            self.kill_during(moment, chance)
            told = f"kill {kill} of seed {SEED}, during {moment.name}"
            kept[moment.name][0] += self.assert_nothing_lost(moment, before, self.saved(), told)
            kept[moment.name][1] += 1
        for name, (done, tries) in kept.items():
            print(f"killed {tries} times during {name}; {done} kept it", file=sys.stderr)


def ask(driver, command):
    print(command, file=driver.stdin, flush=True)
    return json.loads(driver.stdout.readline())
