#!/usr/bin/env python3
"""Checks every project include under a source tree against the layer table.

    check_includes.py [--table layers.txt] SRC_DIR

Prints one line per include that runs up or sideways ("src/ui/Board.cpp:4: ui may not include cafe
(cafe/Bill.h)"), and per file in a folder the table does not list, and exits with 1 when there is any.
"""
import argparse
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def read_table(path):
    """{folder: set of folders it uses directly}; a cycle is an error."""
    uses = {}
    for number, line in enumerate(path.read_text().splitlines(), 1):
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        if ":" not in line:
            sys.exit(f"{path}:{number}: expected 'folder: folders it uses'")
        folder, below = line.split(":", 1)
        uses[folder.strip()] = set(below.split())
    for folder, below in uses.items():
        for b in below:
            if b not in uses:
                sys.exit(f"{path}: '{folder}' uses '{b}', which the table does not list")
    return uses


def reachable(uses):
    """{folder: every folder it may include, itself included}; exits on a cycle."""
    done, out = set(), {}

    def visit(folder, trail):
        if folder in trail:
            sys.exit("layer table has a cycle: " + " -> ".join(trail + [folder]))
        if folder in done:
            return out[folder]
        allowed = {folder}
        for b in uses[folder]:
            allowed |= visit(b, trail + [folder])
        done.add(folder)
        out[folder] = allowed
        return allowed

    for folder in uses:
        visit(folder, [])
    return out


def folder_of(relative, folders):
    """The longest table folder that holds this path ('engine/sdl/X.h' -> 'engine/sdl'), or None."""
    parts = relative.split("/")[:-1]
    for n in range(len(parts), 0, -1):
        candidate = "/".join(parts[:n])
        if candidate in folders:
            return candidate
    return None


def check(src, uses):
    allowed = reachable(uses)
    problems = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        relative = path.relative_to(src).as_posix()
        here = folder_of(relative, allowed)
        if here is None:
            problems.append(f"{relative}: its folder is not in the layer table")
            continue
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            target = m.group(1)
            there = folder_of(target, allowed)
            if there is None:
                problems.append(f"{relative}:{number}: \"{target}\" is not in a folder of the layer table")
            elif there not in allowed[here]:
                problems.append(f"{relative}:{number}: {here} may not include {there} ({target})")
    return problems


def main():
    here = pathlib.Path(__file__).resolve().parent
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--table", type=pathlib.Path, default=here / "layers.txt")
    parser.add_argument("src", type=pathlib.Path)
    args = parser.parse_args()
    problems = check(args.src, read_table(args.table))
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} include(s) against the layer table {args.table}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
