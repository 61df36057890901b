#!/usr/bin/env python3
"""The include check on small trees: what it lets through and what it refuses."""

import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "..", "..", "scripts", "check_includes.py")
sys.path.insert(0, os.path.dirname(SCRIPT))
import check_includes  # noqa: E402

# base at the bottom; left and right both on it; top on both; the program on top.
GRAPH = """base: base -> 
left: left -> base
right: right -> base
top: top -> left right
program: main.cpp -> top
"""

LOWER = {
    "base/base.h": "#pragma once\n",
    "left/left.h": '#pragma once\n#include "base/base.h"\n',
    "right/right.h": '#pragma once\n#include "base/base.h"\n',
    "top/top.h": '#pragma once\n#include "left/left.h"\n#include "right/right.h"\n',
    "main.cpp": '#include "top/top.h"\n',
}


def write_tree(root, files):
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as out:
            out.write(text)


class CheckIncludes(unittest.TestCase):
    def problems(self, extra):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, {**LOWER, **extra})
            graph = os.path.join(root, "graph.txt")
            with open(graph, "w", encoding="utf-8") as out:
                out.write(GRAPH)
            return check_includes.check(check_includes.read_graph(graph), root)

    def test_includes_that_follow_the_graph_pass(self):
        cases = {
            "the module's own header": {"left/left.cpp": '#include "left/left.h"\n'},
            "a module two levels down": {"top/top.cpp": '#include "base/base.h"\n'},
            "the program's modules": {"main.cpp": '#include "top/top.h"\n#include "base/base.h"\n'},
            "an outside header in angle brackets": {"base/base.cpp": "#include <vector>\n"},
        }
        for name, files in cases.items():
            with self.subTest(name):
                self.assertEqual(self.problems(files), [])

    def test_includes_against_the_graph_are_refused(self):
        cases = {
            "downward module includes the one above it": (
                {"base/base.cpp": '#include <string>\n#include "left/left.h"\n'},
                'base/base.cpp:2: includes "left/left.h" of left, which base may not use (it may use: none)'),
            "a header no source of its module includes": (
                {"left/alone.h": '#pragma once\n#include "top/top.h"\n'},
                'left/alone.h:2: includes "top/top.h" of top, which left may not use (it may use: base)'),
            "one side includes the other": (
                {"left/left.cpp": '#include "right/right.h"\n'},
                'left/left.cpp:1: includes "right/right.h" of right, which left may not use (it may use: base)'),
            "a path relative to the including file": (
                {"top/top.cpp": '#include "../base/base.h"\n'},
                'top/top.cpp:1: includes "../base/base.h", which is not a path from the top'),
            "a header that is not in the tree": (
                {"top/top.cpp": '#include "top/gone.h"\n'},
                'top/top.cpp:1: includes "top/gone.h", which is not a path from the top'),
            "a folder of no module": (
                {"stray/stray.cpp": "int stray;\n"},
                "stray/stray.cpp: in no module"),
        }
        for name, (files, expected) in cases.items():
            with self.subTest(name):
                problems = self.problems(files)
                self.assertEqual(len(problems), 1, problems)
                self.assertIn(expected, problems[0])

    def test_the_command_fails_on_a_wrong_way_include_and_passes_without_it(self):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, LOWER)
            graph = os.path.join(root, "graph.txt")
            with open(graph, "w", encoding="utf-8") as out:
                out.write(GRAPH)
            command = [sys.executable, SCRIPT, "--graph", graph, "--src", root]
            self.assertEqual(subprocess.run(command, capture_output=True).returncode, 0)
            write_tree(root, {"base/base.cpp": '#include "top/top.h"\n'})
            run = subprocess.run(command, capture_output=True, text=True)
            self.assertEqual(run.returncode, 1)
            self.assertIn('base/base.cpp:1: includes "top/top.h"', run.stdout)

    def test_a_graph_naming_an_unknown_module_is_refused(self):
        with tempfile.TemporaryDirectory() as root:
            graph = os.path.join(root, "graph.txt")
            with open(graph, "w", encoding="utf-8") as out:
                out.write("left: left -> missing\n")
            with self.assertRaises(SystemExit) as refused:
                check_includes.read_graph(graph)
            self.assertIn("'missing', which is not in the graph", str(refused.exception))


if __name__ == "__main__":
    unittest.main()
