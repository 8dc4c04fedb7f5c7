#!/usr/bin/env python3
"""Closes the gaps in content/levels: renumbers level_NN.json and its recorded solutions so that the
indices run 00, 01, … without a gap, sets each level's number within its world (levelAreavalue)
from its new place, and rewrites the index and area columns of docs/levels.md's tables.

    tools/compact_levels.py                  # renumber in place, print what moved
    tools/compact_levels.py --dry-run        # only print
    tools/compact_levels.py --room 46 7      # also leave indices 46-52 free for new levels

--room makes space in the middle of the list: the levels from AT on move up by COUNT and keep their
area numbers. The library lists levels only up to the first missing index, so fill the room, then
run the tool once more without --room to number the areas, before the tests run again.

Levels keep their order and their worldValue; a recorded input does not depend on the index, so it
moves with its level unchanged. Run the replay tests afterwards."""

import json
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LEVELS = os.path.join(ROOT, "content", "levels")
DOCS = os.path.join(ROOT, "docs", "levels.md")
NAME = re.compile(r"^level_(\d{2})(\.json|\.solution|\.\d+x\d+\.solution)$")


def main():
    dry = "--dry-run" in sys.argv
    room_at, room = 0, 0
    if "--room" in sys.argv:
        k = sys.argv.index("--room")
        try:
            room_at, room = int(sys.argv[k + 1]), int(sys.argv[k + 2])
        except (IndexError, ValueError):
            sys.exit("usage: compact_levels.py [--dry-run] [--room AT COUNT]")
    files = {}
    for name in os.listdir(LEVELS):
        m = NAME.match(name)
        if m:
            files.setdefault(int(m.group(1)), []).append((name, m.group(2)))
    indices = sorted(i for i, fs in files.items() if any(ext == ".json" for _, ext in fs))
    worlds = {}
    kept_area = {}
    for i in indices:
        with open(os.path.join(LEVELS, "level_%02d.json" % i), encoding="utf-8") as f:
            level = json.load(f)
        worlds[i] = level["worldValue"]
        kept_area[i] = level.get("levelAreavalue", 0)
    mapping, area, seen = {}, {}, {}
    for new, old in enumerate(indices):
        w = worlds[old]
        seen[w] = seen.get(w, 0) + 1
        mapping[old] = new + room if new >= room_at and room else new
        # Which world the room belongs to is only known once it is filled, so areas wait for the
        # next run without --room.
        area[old] = (w, kept_area[old] if room else seen[w])
    moves = [(o, n) for o, n in mapping.items() if o != n]
    for old, new in moves:
        print("level %02d -> %02d (%d-%d)" % (old, new, *area[old]))
    if dry:
        return
    # Two passes through temporary names, so that no move overwrites a level still to move.
    for old, new in moves:
        for name, ext in files[old]:
            os.rename(os.path.join(LEVELS, name), os.path.join(LEVELS, "move_%02d%s" % (new, ext)))
    for name in os.listdir(LEVELS):
        if name.startswith("move_"):
            os.rename(os.path.join(LEVELS, name), os.path.join(LEVELS, "level_" + name[len("move_"):]))
    for old, new in mapping.items():
        path = os.path.join(LEVELS, "level_%02d.json" % new)
        with open(path, encoding="utf-8") as f:
            text = f.read()
        text, n = re.subn(r'("levelAreavalue"\s*:\s*)\d+', r"\g<1>%d" % area[old][1], text, count=1)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
    # docs/levels.md: rows "| NN | W-A | …" of the per-level tables.
    with open(DOCS, encoding="utf-8") as f:
        lines = f.read().split("\n")
    row = re.compile(r"^\|\s*(\d{2})\s*\|\s*(\d)-(\d+)\s*\|")
    for k, line in enumerate(lines):
        m = row.match(line)
        if m and int(m.group(1)) in mapping:
            old = int(m.group(1))
            w, a = area[old]
            lines[k] = "| %02d | %d-%d |" % (mapping[old], w, a) + line[m.end():]
    with open(DOCS, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    main()
