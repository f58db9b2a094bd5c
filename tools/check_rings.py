#!/usr/bin/python3
"""Fails when files call each other in a ring.

A header and its source (`x.h`, `x.cpp`) are one unit. A unit leans on each unit whose header it
includes; a ring of such leanings means that no unit of it can be read, tested or changed alone.
"""

import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'\s*#\s*include\s*"(?P<name>[^"]+\.h)"')


def units_of(source):
    """Each unit's name (its path below `source` without the ending) and its files."""
    units = {}
    for path in sorted([*source.rglob("*.h"), *source.rglob("*.cpp")]):
        name = path.relative_to(source).with_suffix("").as_posix()
        units.setdefault(name, []).append(path)
    return units


def leanings(source):
    """Each unit and the other units whose headers it includes."""
    units = units_of(source)
    graph = {}
    for name, paths in units.items():
        leans = set()
        for path in paths:
            for line in path.read_text(encoding="utf-8").splitlines():
                include = INCLUDE.match(line)
                if include:
                    target = include["name"].removesuffix(".h")
                    if target != name and target in units:
                        leans.add(target)
        graph[name] = sorted(leans)
    return graph


def tangles(graph):
    """The groups of units that reach each other (Tarjan's strongly connected components)."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(start):
        # Iterative, as a long chain of includes would pass Python's recursion limit.
        work = [(start, iter(graph[start]))]
        index[start] = low[start] = len(index)
        stack.append(start)
        on_stack.add(start)
        while work:
            unit, onward = work[-1]
            step = next(onward, None)
            if step is None:
                work.pop()
                if work:
                    low[work[-1][0]] = min(low[work[-1][0]], low[unit])
                if low[unit] == index[unit]:
                    group = []
                    while True:
                        member = stack.pop()
                        on_stack.discard(member)
                        group.append(member)
                        if member == unit:
                            break
                    if len(group) > 1:
                        found.append(set(group))
            elif step not in index:
                index[step] = low[step] = len(index)
                stack.append(step)
                on_stack.add(step)
                work.append((step, iter(graph[step])))
            elif step in on_stack:
                low[unit] = min(low[unit], index[step])

    for unit in graph:
        if unit not in index:
            visit(unit)
    return found


def ring_in(group, graph):
    """One shortest ring through the group's first unit, as the units in order."""
    start = min(group)
    came_from = {start: None}
    frontier = [start]
    while frontier:
        following = []
        for unit in frontier:
            for step in graph[unit]:
                if step == start:
                    ring = [unit]
                    while came_from[ring[-1]] is not None:
                        ring.append(came_from[ring[-1]])
                    return [*reversed(ring), start]
                if step in group and step not in came_from:
                    came_from[step] = unit
                    following.append(step)
        frontier = following
    return [start]


def rings(source):
    graph = leanings(source)
    for group in sorted(tangles(graph), key=min):
        yield "a ring: " + " -> ".join(ring_in(group, graph)) + f" ({len(group)} units tangled)"


if __name__ == "__main__":
    sys.exit("\n".join(rings(Path(sys.argv[1]))) or None)
