#!/usr/bin/env python3
"""Checks every quoted include of a source tree against the module graph.

The graph is the one the configure step writes from cmake/modules.cmake (build/module_graph.txt),
one module a line: `name: path... -> dependency...`, where a path is a folder or a file of the
source tree. A file may include the headers of its own module and of the modules its module
depends on, directly or through them. A quoted include is always the header's path from the
source tree ("model/clue.h"), never a path relative to the including file.

Usage: check_includes.py --graph build/module_graph.txt --src src
Prints one line per wrong include and exits 1 if there is any.
"""

import argparse
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)


def read_graph(path):
    """Answers {module: (paths, dependencies)}; exits with a message on a malformed line."""
    modules = {}
    with open(path, encoding="utf-8") as graph:
        for number, line in enumerate(graph, 1):
            line = line.strip()
            if not line:
                continue
            name, sep, rest = line.partition(":")
            paths, arrow, deps = rest.partition("->")
            if not sep or not arrow or not name.strip() or not paths.split():
                sys.exit(f"{path}:{number}: expected 'name: path... -> dependency...', got '{line}'")
            modules[name.strip()] = (paths.split(), deps.split())
    for name, (_, deps) in modules.items():
        for dep in deps:
            if dep not in modules:
                sys.exit(f"{path}: {name} depends on '{dep}', which is not in the graph")
    return modules


def reachable(modules, name):
    """The module itself and every module it depends on, directly or through others."""
    seen, todo = set(), [name]
    while todo:
        current = todo.pop()
        if current not in seen:
            seen.add(current)
            todo.extend(modules[current][1])
    return seen


def owner(modules, path):
    """The module whose folder (or file) holds `path`, the deepest one when folders nest."""
    best, best_length = None, -1
    for name, (paths, _) in modules.items():
        for own in paths:
            if (path == own or path.startswith(own + "/")) and len(own) > best_length:
                best, best_length = name, len(own)
    return best


def check(modules, src):
    """Answers the list of problems, one readable line each."""
    problems = []
    for folder, _, files in sorted(os.walk(src)):
        for file in sorted(files):
            if not file.endswith((".h", ".cpp")):
                continue
            full = os.path.join(folder, file)
            path = os.path.relpath(full, src).replace(os.sep, "/")
            module = owner(modules, path)
            if module is None:
                problems.append(f"{path}: in no module (add its folder to cmake/modules.cmake)")
                continue
            allowed = reachable(modules, module)
            with open(full, encoding="utf-8") as text:
                content = text.read()
            for match in INCLUDE.finditer(content):
                header = match.group(1)
                line = content.count("\n", 0, match.start()) + 1
                where = f"{path}:{line}"
                if ".." in header.split("/") or not os.path.isfile(os.path.join(src, header)):
                    problems.append(f'{where}: includes "{header}", which is not a path from the '
                                    f"top of the source tree")
                    continue
                target = owner(modules, header)
                if target not in allowed:
                    uses = " ".join(sorted(allowed - {module})) or "none"
                    problems.append(f'{where}: includes "{header}" of {target}, which {module} may '
                                    f"not use (it may use: {uses})")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--graph", required=True, help="the module graph written by cmake")
    parser.add_argument("--src", required=True, help="the source tree it describes")
    arguments = parser.parse_args()
    problems = check(read_graph(arguments.graph), arguments.src)
    for problem in problems:
        print(problem)
    if problems:
        print(f"includes: {len(problems)} problem(s); the allowed edges are in cmake/modules.cmake")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
