"""Chooses the lanes of one cat's notes, so that the thumb draws the shape of the tune."""

from collections import defaultdict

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


def _ideal_lanes(bites):
    """Spreads the pitches of each phrase evenly from the left lane to the right."""
    pitches = defaultdict(set)
    for bite in bites:
        pitches[bite.phrase].add(bite.pitch)
    for bite in bites:
        ladder = sorted(pitches[bite.phrase])
        yield LANES[-1] * ladder.index(bite.pitch) / (len(ladder) - 1) if ladder[1:] else MIDDLE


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


def choose(score, bites):
    """The cheapest path through the lanes: one lane, 0 to 2, for each bite."""
    paths = [(0, [])]
    for index, ideal in enumerate(_ideal_lanes(bites)):

        def extend(cost, path, lane):
            if path:
                cost += _cost_of_move(score, bites[index - 1], bites[index], lane - path[-1])
            return cost + abs(lane - ideal), path + [lane]

        paths = [min(extend(cost, path, lane) for cost, path in paths) for lane in LANES]
    return min(paths)[1]
