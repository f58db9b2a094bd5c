"""The catalogue and the example server agree with the scores and the files."""

import unittest

import shipped
from studio import library, score

MOST_BYTES = 25_000_000


class Catalogue(unittest.TestCase):
    def test_every_score_is_listed_once_and_leads_to_its_own_files(self):
        self.assertCountEqual([song["id"] for song in shipped.ALL_SONGS], library.songs())
        for song in shipped.ALL_SONGS:
            with self.subTest(song["id"]):
                files = library.songs()[song["id"]]
                fields = ("fileData", "fileAudio", "filePreview")
                paths = [shipped.file_of(song, field) for field in fields]
                self.assertEqual(paths, [files.chart, files.audio, files.preview])
                self.assertEqual([path for path in paths if not path.is_file()], [])
                written = score.load(files.score)
                self.assertEqual((song["name"], song["level"]), (written.title, written.level))
                self.assertEqual(song["catSong"], written.parts["lead"].instrument == "mew")
                if song not in shipped.CATALOGUE["testSongs"]:
                    category = "Purrlocats" if song["catSong"] else "Instrumental"
                    self.assertEqual(song["category"], category)
                self.assertTrue(song["enabled"])

    def test_the_main_list_rises_from_free_and_easy(self):
        songs = sorted(shipped.MAIN_SONGS, key=lambda song: song["index"])
        levels = [song["level"] for song in songs]
        self.assertEqual(levels, sorted(levels, key=["Easy", "Medium", "Hard"].index))
        self.assertEqual([song["unlockType"] for song in songs[:3]], ["Free"] * 3)
        prices = {"Ads": range(1, 4), "Currency": range(1, 5000)}
        for song in songs[3:]:
            self.assertIn(song["price"], prices[song["unlockType"]], song["id"])

    def test_the_tutorial_credits_the_first_song_alone(self):
        tutorial = shipped.CATALOGUE["tutorialSongs"][0]
        self.assertTrue(tutorial["tutorial"])
        songs = shipped.MAIN_SONGS + shipped.SERVED_SONGS
        credited = [song["id"] for song in songs if song["id"] in tutorial["id"]]
        self.assertEqual(credited, [shipped.MAIN_SONGS[0]["id"]])

    def test_the_example_server_prices_real_things_and_turns_the_survey_on(self):
        config = shipped.REMOTE_CONFIG
        cats = shipped.read_json("assets/Json/CatLooks.json")["cats"]
        for changes, known in ((config["song_control"]["songs"], shipped.MAIN_SONGS),
                               (config["shop_pricing"]["items"], cats)):
            for change in changes:
                self.assertIn(change["id"], [record["id"] for record in known])
                # The game ignores a price that comes without an unlock type.
                self.assertIn(change["unlockType"], ("Ads", "Currency"))
                self.assertGreater(change["price"], 0)
        self.assertTrue(config["demographics_survey"]["enabled"])
        self.assertFalse(shipped.read_json("assets/Json/Demographics_Survey.json")["enabled"])

    def test_the_rendered_files_stay_within_their_budget(self):
        folders = (library.AUDIO, library.CHARTS, library.SERVER)
        sizes = [path.stat().st_size for folder in folders for path in folder.rglob("*.m*")]
        self.assertLess(sum(sizes), MOST_BYTES)
