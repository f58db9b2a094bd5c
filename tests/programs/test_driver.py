"""The driver's side of its conversation with a script."""

from PIL import Image

from programs import ProgramTest


class Driver(ProgramTest):
    def test_it_reports_and_says_when_the_game_has_quit(self):
        commands = ["wait 2", "stats", "state", "key Escape", "wait 0.5", "ui", "tap Confirm", "wait 1"]
        _, stats, state, _, _, ui, _, last = self.drive(commands, "--fps", "30")

        self.assertEqual(stats["frames"], 60)
        self.assertGreater(stats["drawCalls"], 0)
        self.assertEqual((state["scene"], state["state"]), ("Main", "ActionPhase"))
        question = next(node for node in ui["nodes"] if node["text"] == "Leave the game?")
        self.assertLess(question["rect"][1], 480)
        self.assertFalse(question["tappable"] or question["overflows"])
        self.assertTrue(next(node for node in ui["nodes"] if node["name"] == "Confirm")["tappable"])
        self.assertEqual(last, {"ok": True, "quit": True})

    def test_a_bad_command_is_refused_and_the_next_one_answered(self):
        bad = ["", "dance", "wait", "wait -1", "wait nan", "tap Nothing", "up 3", "down 1.5 0 0"]
        bad += ["key Mystery", "focus maybe", f"shot {self.folder}/no/such/folder.png"]
        answers = self.drive([*bad, "tap LeftCat"])
        self.assertEqual([answer["ok"] for answer in answers], [False] * len(bad) + [True])

    def test_the_same_seed_and_touches_give_the_same_picture(self):
        def picture(seed):
            file = self.folder / "shot.png"
            commands = ["wait 1", "tap RightCat", "wait 0.5", f"shot {file}"]
            self.drive(commands, "--seed", seed, "--size", "360x800")
            with Image.open(file) as image:
                self.assertEqual(image.size, (360, 800))
                return image.tobytes()

        first = picture("1")
        self.assertTrue(picture("1") == first)
        self.assertTrue(picture("2") != first)

    def test_a_member_is_poked_and_peeked_by_its_components_path(self):
        lag = "/Root/Main/[@LagSimulator]/LagSimulator"
        commands = ["wait 2", f"peek {lag} isEnabled", f"poke {lag} isEnabled true",
                    f"peek {lag} isEnabled", f"poke {lag} isEnabled \"very\"",
                    f"poke {lag} nothing 1", "poke /Root/Main/Nobody/LagSimulator isEnabled true"]
        answers = self.drive(commands)
        self.assertEqual([answer.get("value") for answer in answers[1:4:2]], ["false", "true"])
        self.assertEqual([answer["ok"] for answer in answers[2::2]], [True, False, False])
        self.assertFalse(answers[5]["ok"])

    def test_a_member_is_reached_through_the_fields_that_lead_to_it(self):
        tester = "/Root/Main/SyncTest/GameplayTestManager"
        commands = ["wait 2", f"peek {tester} canvasTestSync/missCount",
                    f"poke {tester} canvasTestSync/missCount 3", f"poke {tester} epsilon 0.05",
                    f"peek {tester} epsilon"]
        answers = self.drive(commands)
        self.assertEqual(answers[1]["value"], "0")
        self.assertFalse(answers[2]["ok"], "a count is only read")
        self.assertEqual(answers[4]["value"], "0.05")
