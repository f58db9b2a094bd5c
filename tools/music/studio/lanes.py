"""Chooses the lanes of one cat's notes, so that the thumb draws the shape of the tune."""

from collections import defaultdict
from typing import NamedTuple

LANES = range(3)
MIDDLE = 1

# The free seconds that a thumb is given to stay, to move one lane, and to move two.
TRAVEL_SECONDS = {
    "Easy": (0, 0.24, 0.8),
    "Medium": (0, 0.19, 0.42),
    "Hard": (0, 0.155, 0.33),
}

# Costs, in the same unit as a note's distance from its ideal lane.
AGAINST_THE_TUNE = 10.0
IGNORING_THE_TUNE = 0.6
MOVING_ON_ONE_PITCH = 3.0


class Route(NamedTuple):
    cost: float
    lanes: list


def _ideal_lanes(bites):
    """Spreads the pitches of each phrase evenly from the left lane to the right."""
    pitches = defaultdict(set)
    for bite in bites:
        pitches[bite.phrase].add(bite.pitch)
    for bite in bites:
        ladder = sorted(pitches[bite.phrase])
        top_rung = len(ladder) - 1
        yield LANES[-1] * ladder.index(bite.pitch) / top_rung if top_rung else MIDDLE


def _cost_of_move(score, before, after, move):
    if score.seconds(after.start - before.end) < TRAVEL_SECONDS[score.level][abs(move)]:
        return float("inf")
    if before.phrase is not after.phrase:
        return 0
    rise = after.pitch - before.pitch
    if rise == 0:
        return MOVING_ON_ONE_PITCH if move else 0
    if move == 0:
        return IGNORING_THE_TUNE
    return AGAINST_THE_TUNE if move * rise < 0 else 0


def _extend(score, bites, route, lane):
    """The route with its next bite put in that lane."""
    cost, lanes = route
    if lanes:
        before, after = bites[len(lanes) - 1], bites[len(lanes)]
        cost += _cost_of_move(score, before, after, lane - lanes[-1])
    return Route(cost, [*lanes, lane])


def choose(score, bites):
    """The cheapest route through the lanes: one lane, 0 to 2, for each bite."""
    routes = [Route(0, [])]
    for ideal in _ideal_lanes(bites):
        # Only the cheapest way into each lane can be part of the cheapest whole.
        best = [min(_extend(score, bites, route, lane) for route in routes) for lane in LANES]
        routes = [Route(cost + abs(lanes[-1] - ideal), lanes) for cost, lanes in best]
    return min(routes).lanes
