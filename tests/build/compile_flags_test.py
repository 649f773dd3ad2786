#!/usr/bin/env python3
"""Every translation unit of the build gets the project's flags exactly once,
and none has to undo one of them: each target links the flags target itself,
and no library hands its own on to the targets that use it."""
import json
import shlex
import sys

commands = json.load(open(sys.argv[1]))
problems = []
for entry in commands:
    words = shlex.split(entry["command"])
    source = entry["file"]
    for flag in ("-Wall", "-DQT_NO_CAST_TO_ASCII", "-DQT_NO_FOREACH"):
        if words.count(flag) != 1:
            problems.append(f"{source}: {flag} given {words.count(flag)} times")
    undone = [w for w in words if w.startswith("-UQT_")]
    if undone:
        problems.append(f"{source}: undoes {' '.join(undone)}")
    # Product code builds QStrings only explicitly; tests may use literals.
    strict = "-DQT_NO_CAST_FROM_ASCII" in words
    literal = "-DQT_RESTRICTED_CAST_FROM_ASCII" in words
    if strict == literal:
        problems.append(f"{source}: neither or both string-cast modes")
if not commands:
    problems.append("no compile commands")
print("\n".join(problems) or f"{len(commands)} translation units checked")
sys.exit(1 if problems else 0)
