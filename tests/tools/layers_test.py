#!/usr/bin/env python3
"""The include checker: the game's own tree passes, and a wrong arrow in a small tree is caught."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
CHECKER = ROOT / "tools/layers/check_includes.py"
TABLE = """\
engine:
base:
content: base engine
core: content
ui: core
cafe: ui
"""


def run(src, table=None):
    args = [sys.executable, str(CHECKER)]
    if table is not None:
        args += ["--table", str(table)]
    return subprocess.run(args + [str(src)], capture_output=True, text=True)


class LayerCheck(unittest.TestCase):
    def tree(self, files, table=TABLE):
        """Writes {relative path: text} under src/ and the table beside it; returns (src, table)."""
        tmp = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        for name, text in files.items():
            path = tmp / "src" / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
        (tmp / "layers.txt").write_text(table)
        return tmp / "src", tmp / "layers.txt"

    def test_the_games_tree_keeps_to_its_table(self):
        result = run(ROOT / "src")
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_includes_down_the_table_pass_and_up_or_sideways_fail(self):
        src, table = self.tree({
            "cafe/Bill.h": '#include "ui/Board.h"\n#include "base/Singleton.h"\n#include <vector>\n',
            "ui/Board.cpp": '#include "ui/Board.h"\n\n#include "cafe/Bill.h"\n',
            "ui/Board.h": '#include "engine/GameObject.h"\n',
            "content/Friend.cpp": '#include "core/MyFrdMng.h"\n',
            "engine/GameObject.h": '#include "engine/Math.h"\n',
        }, )
        result = run(src, table)
        self.assertEqual(result.returncode, 1)
        self.assertIn("content/Friend.cpp:1: content may not include core (core/MyFrdMng.h)", result.stdout)
        self.assertIn("ui/Board.cpp:3: ui may not include cafe (cafe/Bill.h)", result.stdout)
        self.assertNotIn("cafe/Bill.h:", result.stdout)  # cafe reaches ui and, through it, base
        self.assertIn("2 include(s)", result.stdout)

    def test_unknown_folders_are_reported(self):
        src, table = self.tree({
            "tree/TreeMng.cpp": '#include "cafe/Bill.h"\n',
            "cafe/Bill.cpp": '#include "Bill.h"\n',
        })
        result = run(src, table)
        self.assertEqual(result.returncode, 1)
        self.assertIn("tree/TreeMng.cpp: its folder is not in the layer table", result.stdout)
        self.assertIn('cafe/Bill.cpp:1: "Bill.h" is not in a folder of the layer table', result.stdout)

    def test_a_table_with_a_cycle_is_refused(self):
        src, table = self.tree({"ui/Board.h": ""}, "ui: cafe\ncafe: ui\n")
        result = run(src, table)
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("cycle", result.stderr)


if __name__ == "__main__":
    unittest.main()
