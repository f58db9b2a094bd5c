"""The check that keeps the floors apart does notice."""

from programs import SOURCE, ProgramTest


class Floors(ProgramTest):
    def test_each_include_is_judged(self):
        source = self.folder / "src"
        (source / "core").mkdir(parents=True)
        cases = {
            '"engine/engine.h"': 0,
            "<vector>": 0,
            '"screens/kit/look.h"': 1,
            '"engine/../app/game.h"': 1,
            "<app/game.h>": 1,
            "<SDL.h>": 1,
        }
        for include, code in cases.items():
            (source / "core/file.cpp").write_text(f"#include {include}\n")
            result = self.run_program(SOURCE / "tools/check_floors.py", source)
            self.assertEqual(result.returncode, code, include)
