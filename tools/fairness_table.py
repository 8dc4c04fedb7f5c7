#!/usr/bin/env python3
"""Measures every level's recordings at the six screen sizes with build/tools/fairness and writes
the result into docs/levels.md's table (the one under "### Fairness" whose header starts
"| level | area | title | 1280×720"), median and minimum rows included.

    tools/fairness_table.py              # all levels, all sizes, 12 jobs
    tools/fairness_table.py --jobs 4     # fewer processes on a shared machine
    tools/fairness_table.py --print      # print the table, leave the docs alone

A level can be changed and measured alone with `fairness N --size WxH`; this tool keeps the
documented table honest after a batch of such changes."""

import os
import re
import statistics
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FAIRNESS = os.path.join(ROOT, "build", "tools", "fairness", "fairness")
DOCS = os.path.join(ROOT, "docs", "levels.md")
SIZES = ["1280x720", "1024x768", "2160x1080", "2340x1080", "2400x1080", "2520x1080"]
HEADER = "| level | area | title | " + " | ".join(s.replace("x", "×") for s in SIZES) + " |"
ROW = re.compile(r"^\| (\d{2}) \| (\d-\d+) \| (.*?) \| (\d+) \|$")


def measure(size, jobs):
    out = subprocess.run([FAIRNESS, "--size", size, "--jobs", str(jobs)], check=True, capture_output=True,
                         text=True).stdout
    rows = {}
    for line in out.splitlines():
        m = ROW.match(line)
        if m:
            rows[m.group(1)] = (m.group(2), m.group(3), int(m.group(4)))
    if not rows:
        sys.exit("fairness printed no level rows at %s:\n%s" % (size, out))
    return rows


def main():
    jobs = 12
    if "--jobs" in sys.argv:
        jobs = int(sys.argv[sys.argv.index("--jobs") + 1])
    if not os.access(FAIRNESS, os.X_OK):
        sys.exit("%s is missing: build the default preset first" % FAIRNESS)
    by_size = [measure(size, jobs) for size in SIZES]
    levels = sorted(by_size[0])
    for size, rows in zip(SIZES, by_size):
        if sorted(rows) != levels:
            sys.exit("fairness at %s measured other levels than at %s" % (size, SIZES[0]))
    table = [HEADER, "|---|---|---|" + "---|" * len(SIZES)]
    for nn in levels:
        area, title, _ = by_size[0][nn]
        table.append("| %s | %s | %s |%s|" % (nn, area, title, "|".join(str(rows[nn][2]) for rows in by_size)))
    columns = [[rows[nn][2] for nn in levels] for rows in by_size]
    table.append("| | | median |%s|" % "|".join("%g" % statistics.median(c) for c in columns))
    table.append("| | | minimum |%s|" % "|".join(str(min(c)) for c in columns))
    if "--print" in sys.argv:
        print("\n".join(table))
        return
    with open(DOCS, encoding="utf-8") as f:
        lines = f.read().split("\n")
    try:
        start = lines.index(HEADER)
    except ValueError:
        sys.exit("%s has no table headed %r" % (DOCS, HEADER))
    end = start
    while end < len(lines) and lines[end].startswith("|"):
        end += 1
    lines[start:end] = table
    with open(DOCS, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))
    print("docs/levels.md: %d levels × %d sizes; medians %s" %
          (len(levels), len(SIZES), " / ".join("%g" % statistics.median(c) for c in columns)))


if __name__ == "__main__":
    main()
