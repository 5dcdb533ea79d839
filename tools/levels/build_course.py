#!/usr/bin/env python3
"""Writes level files from short course descriptions.

A course is a list of pieces laid left to right along one ground line. Ground cells are filled with
plain body cells (22) down to the bottom of the level so hillsides read as solid. Where a slope's
ground line meets a cell corner, the rider's contact point (which rides 0.7 below the line) dips
into the cell below; that cell gets the companion piece that holds or lifts it:
  under a falling 45-degree cell (5, 9): the step 6;   under a rising one (2's neighbour 8, 4, 68): the lip 3;
  under the 26-degree lead-in 29: the step 40.
Pieces:
  ("flat", n)        n cells of flat ground (tile 1) on the middle of the current row
  ("down", n)        a 45-degree descent: curve 5, n cells of 9 stepping down, curve 7 back to flat
  ("up", n)          a 45-degree climb: curve 2, n cells of 8 stepping up, curve 4 back to flat
  ("kicker", gap)    curve 2 up to the kicker lip 68, then `gap` empty columns; the ground goes on
  ("rail", n)        a 26-degree lead-in 29 to a rail of n cells (76) over a drop; the ground goes on
                     two rows lower
  ("token",) ("star",) ("boost",) ("checkpoint",) ("finish",)   markers on the next flat cell laid
Usage: build_course.py OUT_DIR
"""
import sys

FILL = 22
COMPANION = {5: 6, 9: 6, 8: 3, 4: 3, 68: 3, 29: 40}


class Course:
    def __init__(self, columns, rows, start_row):
        self.g = [[0] * columns for _ in range(rows)]
        self.c = 0
        self.r = start_row
        self.pending = []

    def put(self, c, r, v):
        if 0 <= r < len(self.g) and 0 <= c < len(self.g[0]):
            self.g[r][c] = v

    def cell(self, c, r, tile):
        """A ground cell with its companion below and body fill under that."""
        self.put(c, r, tile)
        below = COMPANION.get(tile, FILL)
        for rr in range(r + 1, len(self.g)):
            if self.g[rr][c] in (0, FILL):
                self.g[rr][c] = below if rr == r + 1 else FILL

    def ground(self, tile=1):
        marker = self.pending.pop(0) if self.pending else None
        if marker in ("checkpoint", "finish"):
            tile = 94 if marker == "checkpoint" else 96
        elif marker:
            self.put(self.c, self.r - 1, {"token": 99, "star": 100, "boost": 101}[marker])
        self.cell(self.c, self.r, tile)
        self.c += 1

    def flat(self, n):
        for _ in range(n):
            self.ground(1)

    def down(self, n):
        self.cell(self.c, self.r, 5)
        self.c += 1
        for _ in range(n):
            self.r += 1
            self.cell(self.c, self.r, 9)
            self.c += 1
        self.r += 1
        self.cell(self.c, self.r, 7)
        self.c += 1

    def up(self, n):
        self.cell(self.c, self.r, 2)
        self.c += 1
        for _ in range(n):
            self.r -= 1
            self.cell(self.c, self.r, 8)
            self.c += 1
        self.r -= 1
        self.cell(self.c, self.r, 4)
        self.c += 1

    def kicker(self, gap):
        self.cell(self.c, self.r, 2)
        self.cell(self.c + 1, self.r - 1, 68)
        self.c += 2 + gap

    def rail(self, n):
        self.cell(self.c, self.r, 29)
        self.c += 1
        for _ in range(n):
            self.put(self.c, self.r + 1, 76)
            self.c += 1
        self.c += 1
        self.r += 2

    def mark(self, what):
        self.pending.append(what)

    def text(self):
        return "".join(",".join(str(v) for v in row) + "\n" for row in self.g)


def build(pieces, columns, rows=40, start_row=1):
    course = Course(columns, rows, start_row)
    for piece in pieces:
        name, *args = piece
        if name in ("token", "star", "boost", "checkpoint", "finish"):
            course.mark(name)
        else:
            getattr(course, name)(*args)
    while course.c < columns:  # the ground runs on to the right edge
        course.ground(1)
    return course.text()


COURSES = {
    "Level1": (200, [("flat", 8), ("down", 3), ("token",), ("flat", 6), ("token",), ("flat", 4), ("down", 4),
                     ("flat", 3), ("rail", 6), ("flat", 2), ("token",), ("flat", 4), ("checkpoint",), ("flat", 6),
                     ("down", 5), ("token",), ("flat", 3), ("kicker", 2), ("flat", 4), ("star",), ("flat", 6),
                     ("down", 3), ("token",), ("flat", 4), ("rail", 8), ("flat", 6), ("checkpoint",), ("flat", 4),
                     ("up", 2), ("flat", 4), ("down", 6), ("flat", 10), ("finish",), ("flat", 8)]),
    "Level2": (160, [("flat", 8), ("down", 6), ("token",), ("flat", 6), ("kicker", 3), ("flat", 3),
                     ("token",), ("flat", 4), ("down", 5), ("boost",), ("flat", 8), ("token",), ("flat", 4),
                     ("checkpoint",), ("flat", 3), ("rail", 10), ("flat", 4), ("token",), ("down", 4), ("flat", 3),
                     ("kicker", 3), ("flat", 4), ("token",), ("flat", 6), ("finish",), ("flat", 8)]),
    "Level3": (160, [("flat", 8), ("down", 3), ("flat", 2), ("rail", 5), ("flat", 3), ("token",), ("flat", 2),
                     ("rail", 6), ("flat", 3), ("token",), ("down", 4), ("checkpoint",), ("flat", 4), ("rail", 8),
                     ("flat", 2), ("token",), ("flat", 3), ("down", 5), ("token",), ("flat", 3), ("rail", 6),
                     ("flat", 3), ("token",), ("flat", 4), ("finish",), ("flat", 8)]),
}


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    for name, (columns, pieces) in COURSES.items():
        with open(f"{sys.argv[1]}/{name}.txt", "w") as f:
            f.write(build(pieces, columns))
    return 0


if __name__ == "__main__":
    sys.exit(main())
