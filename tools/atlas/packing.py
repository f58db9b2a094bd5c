"""Places rectangles on one page."""

MAX_SIDE = 4096
# Places and page sizes are multiples of this, so that every mipmap level halves them exactly.
GRID = 16


def on_grid(length):
    return -(-length // GRID) * GRID


def pack_into(sizes, page_width):
    """Drops each rectangle, tallest first, onto the lowest part of the skyline that holds it."""
    skyline = [0] * (page_width // GRID)
    places = [None] * len(sizes)
    for index in sorted(range(len(sizes)), key=lambda i: -sizes[i][1]):
        span = on_grid(sizes[index][0]) // GRID
        starts = range(len(skyline) - span + 1)
        y, start = min((max(skyline[x : x + span]), x) for x in starts)
        skyline[start : start + span] = [y + on_grid(sizes[index][1])] * span
        places[index] = (start * GRID, y)
    return (page_width, max(skyline)), places


def pack(sizes):
    """Returns the size of the smallest page found, and the place of each rectangle on it."""
    widest = on_grid(max(width for width, _ in sizes))
    tries = [pack_into(sizes, width) for width in range(widest, MAX_SIDE + 1, 8 * GRID)]
    fitting = [attempt for attempt in tries if attempt[0][1] <= MAX_SIDE]
    if not fitting:
        raise ValueError(f"the sprites do not fit a page of {MAX_SIDE} texels; split the sheet")
    return min(fitting, key=lambda attempt: attempt[0][0] * attempt[0][1])
