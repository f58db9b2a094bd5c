"""The check that keeps files from calling each other in a ring does notice."""

import tempfile
from pathlib import Path

from programs import SOURCE, ProgramTest


class Rings(ProgramTest):
    def check(self, files):
        source = Path(tempfile.mkdtemp(dir=self.folder)) / "src"
        for name, includes in files.items():
            path = source / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text("".join(f'#include "{include}"\n' for include in includes))
        return self.run_program(SOURCE / "tools/check_rings.py", source)

    def test_a_ring_fails_and_is_named(self):
        cases = {
            "a source calling the header that includes it": (
                {"core/a.h": ["core/b.h"], "core/b.h": [], "core/b.cpp": ["core/a.h"]},
                "core/a -> core/b -> core/a",
            ),
            "three units around": (
                {"core/a.h": ["core/b.h"], "core/b.h": ["core/c.h"], "core/c.cpp": ["core/a.h"]},
                "core/a -> core/b -> core/c -> core/a",
            ),
        }
        for case, (files, ring) in cases.items():
            with self.subTest(case):
                result = self.check(files)
                self.assertEqual(result.returncode, 1)
                self.assertIn(ring, result.stderr)

    def test_a_tree_of_calls_passes(self):
        files = {
            "core/a.h": ["core/b.h", "core/c.h", "engine/base/event.h"],
            "core/a.cpp": ["core/a.h", "core/c.h"],
            "core/b.h": ["core/c.h"],
            "core/b.cpp": ["core/b.h", "core/missing.h"],
            "core/c.h": [],
        }
        result = self.check(files)
        self.assertEqual(result.returncode, 0, result.stderr)
