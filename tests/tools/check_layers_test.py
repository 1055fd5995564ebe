#!/usr/bin/env python3
"""The include check over small trees in a temporary folder."""

import os
import subprocess
import sys
import tempfile
import textwrap
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
CHECK = os.path.join(HERE, "..", "..", "tools", "check_layers.py")

TABLE = textwrap.dedent("""\
    # lowest first
    layer base   base/
    layer rules  rules/ world/
    layer top    top/ rules/screens/

    # the one include that stays: the rules' clock reads the top's hook
    allow rules/Clock.cpp top/Hook.h
""")


class CheckLayersTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.root = self.folder.name
        self.write("tools/layers.txt", TABLE)

    def tearDown(self):
        self.folder.cleanup()

    def write(self, path, text):
        full = os.path.join(self.root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as out:
            out.write(text)

    def run_check(self):
        return subprocess.run([sys.executable, CHECK, "--root", self.root],
                              capture_output=True, text=True, check=False)

    def test_includes_down_and_within_a_layer_pass(self):
        self.write("base/A.h", '#include <vector>\n#include "base/B.h"\n')
        self.write("rules/R.cpp", '#include "base/A.h"\n#include "world/W.h"\n')
        self.write("world/W.h", '#include "rules/R.h"\n')
        self.write("top/T.cpp", '#include "rules/R.h"\n#include "rules/screens/S.h"\n')
        result = self.run_check()
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertEqual(result.stdout, "")

    def test_an_upward_include_fails_with_its_file_and_line(self):
        self.write("base/A.cpp", '#include "base/A.h"\n\n  #  include "world/W.h"\n')
        result = self.run_check()
        self.assertEqual(result.returncode, 1)
        self.assertIn("base/A.cpp:3: includes world/W.h of the layer 'rules' from the lower "
                      "layer 'base'", result.stdout)

    def test_the_longest_folder_decides_the_layer(self):
        # rules/screens/ is a folder of the top layer inside a folder of the rules.
        self.write("rules/R.cpp", '#include "rules/screens/S.h"\n')
        self.write("rules/screens/S.cpp", '#include "rules/R.h"\n')
        result = self.run_check()
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stdout.splitlines(),
                         ["rules/R.cpp:1: includes rules/screens/S.h of the layer 'top' from "
                          "the lower layer 'rules'"])

    def test_an_allowed_include_passes_and_only_from_its_file(self):
        self.write("rules/Clock.cpp", '#include "top/Hook.h"\n')
        self.write("rules/Other.cpp", '#include "top/Hook.h"\n')
        result = self.run_check()
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stdout.splitlines(),
                         ["rules/Other.cpp:1: includes top/Hook.h of the layer 'top' from the "
                          "lower layer 'rules'"])

    def test_a_table_entry_without_its_reason_or_of_no_kind_is_refused(self):
        for table, message in [
            ("layer base base/\nallow base/A.h top/T.h\n", "needs its reason"),
            ("layer base base/\nlayers top top/\n", "not a layer or an allowed include"),
            ("layer base base/\nlayer top base/\n", "listed twice"),
            ("# nothing\n", "lists no layer"),
        ]:
            with self.subTest(table=table):
                self.write("tools/layers.txt", table)
                result = self.run_check()
                self.assertEqual(result.returncode, 2)
                self.assertIn(message, result.stderr)


if __name__ == "__main__":
    unittest.main()
