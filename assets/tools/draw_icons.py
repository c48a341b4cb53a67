#!/usr/bin/env python3
"""Draws the 32-pixel board icons and the window icon as XPM text into assets/.

The XPM files are the committed pictures; this script is how the regular ones (flags, arrows,
window icon) were laid out, so that a change to a shape is made once and redrawn everywhere.
The cannon is freehand and lives only in its XPM. Run from anywhere: python3 draw_icons.py
"""
import pathlib

HERE = pathlib.Path(__file__).resolve().parent.parent

# One character per palette colour; "." is a transparent pixel.
PALETTE = {
    ".": "None",
    "k": "#000000",  # black
    "m": "#800000",  # maroon
    "n": "#000080",  # navy
    "t": "#008080",  # teal
    "s": "#C0C0C0",  # silver
    "g": "#808080",  # grey
    "r": "#FF0000",  # red
    "y": "#FFFF00",  # yellow
    "b": "#0000FF",  # blue
    "c": "#00FFFF",  # cyan
    "w": "#FFFFFF",  # white
}


class Grid:
    def __init__(self, width, height, fill="."):
        self.width, self.height = width, height
        self.rows = [[fill] * width for _ in range(height)]

    def set(self, x, y, ch):
        self.rows[y][x] = ch

    def get(self, x, y):
        return self.rows[y][x]

    def rect(self, x0, y0, x1, y1, ch):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.rows[y][x] = ch

    def text(self):
        return ["".join(row) for row in self.rows]


def write_xpm(name, grid):
    rows = grid.text()
    used = [ch for ch in PALETTE if any(ch in row for row in rows)]
    lines = [
        "/* XPM */",
        f"static const char* const {name}_xpm[] = {{",
        f'"{grid.width} {grid.height} {len(used)} 1",',
    ]
    lines += [f'"{ch} c {PALETTE[ch]}",' for ch in used]
    lines += [f'"{row}",' for row in rows[:-1]] + [f'"{rows[-1]}"', "};", ""]
    (HERE / f"{name}.xpm").write_text("\n".join(lines))


# Blocky capitals, 5 rows high, only the letters the flags need.
FONT = {
    "A": [".##.", "#..#", "####", "#..#", "#..#"],
    "C": [".###", "#...", "#...", "#...", ".###"],
    "D": ["###.", "#..#", "#..#", "#..#", "###."],
    "E": ["####", "#...", "###.", "#...", "####"],
    "G": [".###", "#...", "#.##", "#..#", ".###"],
    "I": ["###", ".#.", ".#.", ".#.", "###"],
    "M": ["#...#", "##.##", "#.#.#", "#...#", "#...#"],
    "N": ["#..#", "##.#", "#.##", "#..#", "#..#"],
    "P": ["###.", "#..#", "###.", "#...", "#..."],
    "R": ["###.", "#..#", "###.", "#.#.", "#..#"],
    "S": [".###", "#...", ".##.", "...#", "###."],
    "T": ["###", ".#.", ".#.", ".#.", ".#."],
    "U": ["#..#", "#..#", "#..#", "#..#", ".##."],
}


def write_text(grid, word, x, y, gap=1):
    for letter in word:
        glyph = FONT[letter]
        for dy, row in enumerate(glyph):
            for dx, bit in enumerate(row):
                if bit == "#":
                    grid.set(x + dx, y + dy, "k")
        x += len(glyph[0]) + gap


def flag(bottom_frame_row):
    """A white tile with the black frame of a flag from row 0 to bottom_frame_row."""
    grid = Grid(32, 32, "w")
    grid.rect(0, 0, 31, 0, "k")
    grid.rect(0, bottom_frame_row, 31, bottom_frame_row, "k")
    grid.rect(0, 0, 0, bottom_frame_row, "k")
    grid.rect(31, 0, 31, bottom_frame_row, "k")
    return grid


def bands(grid, colours, height):
    for i, ch in enumerate(colours):
        grid.rect(1, 1 + i * height, 30, i * height + height, ch)


def flag_russia():
    grid = flag(19)
    bands(grid, "wbr", 6)
    write_text(grid, "RUSSIA", 1, 21)
    return grid


def flag_spain():
    grid = flag(19)
    grid.rect(1, 1, 30, 4, "r")
    grid.rect(1, 5, 30, 14, "y")
    grid.rect(1, 15, 30, 18, "r")
    for x in (5, 12):  # the pillars: black ends, a red band on white
        for y, ch in zip(range(8, 14), "kwrrwk"):
            grid.set(x, y, ch)
    shield = [  # x 7 to 10 from y 6: a crown above a shield that widens below it
        ".kk.",
        ".rr.",
        "rwrr",
        "rrkr",
        "rkrr",
        "rrwr",
        "rrrr",
    ]
    for dy, row in enumerate(shield):
        for dx, ch in enumerate(row):
            if ch != ".":
                grid.set(7 + dx, 6 + dy, ch)
    write_text(grid, "SPAIN", 1, 21, gap=2)
    return grid


def flag_united_states():
    grid = flag(14)
    for y in range(1, 14):
        grid.rect(1, y, 30, y, "r" if y % 2 else "w")
    grid.rect(1, 1, 11, 7, "b")
    for y in range(2, 7):
        for x in range(2 if y % 2 == 0 else 3, 11, 2):
            grid.set(x, y, "w")
    write_text(grid, "UNITED", 1, 16)
    write_text(grid, "STATES", 1, 22)
    return grid


def flag_germany():
    grid = flag(19)
    bands(grid, "kry", 6)
    write_text(grid, "GERMAN", 1, 21)
    return grid


def flag_greece():
    grid = flag(19)
    for i in range(9):
        grid.rect(1, 1 + 2 * i, 30, 2 + 2 * i, "b" if i % 2 == 0 else "w")
    grid.rect(1, 1, 9, 10, "b")
    grid.rect(5, 1, 5, 10, "w")
    grid.rect(1, 5, 9, 6, "w")
    write_text(grid, "GREECE", 2, 23)
    return grid


def transformed(points, turn):
    """Turns shape points given for a right-pointing arrow into another direction."""
    moves = {
        "right": lambda x, y: (x, y),
        "left": lambda x, y: (31 - x, y),
        "down": lambda x, y: (y + 1 if turn.startswith("barbed") else y, x),
        "up": lambda x, y: (y + 1 if turn.startswith("barbed") else y, 31 - x),
    }
    move = moves[turn.split("_")[-1]]
    return {move(x, y) for x, y in points}


def block_arrow_outline():
    """The black outline and the inside of the right-pointing block arrow."""
    outline = set()
    for x in range(3, 16):
        outline |= {(x, 10), (x, 22)}
    outline |= {(3, y) for y in range(10, 23)}
    outline |= {(15, y) for y in list(range(2, 11)) + list(range(22, 30))}
    for i in range(14):
        outline |= {(15 + i, 2 + i), (15 + i, 29 - i)}
    outline |= {(29, 15), (29, 16)}
    inside = {(x, y) for x in range(4, 16) for y in range(11, 22)}
    for x in range(16, 29):
        inside |= {(x, y) for y in range(3 + (x - 15), 29 - (x - 15))}
    inside |= {(15, y) for y in range(11, 22)}
    return outline, inside - outline


def arrow_block(direction):
    grid = Grid(32, 32, "s")
    grid.rect(0, 0, 31, 31, "k")
    grid.rect(1, 1, 30, 30, "g")  # bottom and right bevel
    grid.rect(1, 1, 29, 1, "w")
    grid.rect(1, 1, 1, 29, "w")
    grid.rect(2, 2, 29, 29, "s")
    outline, inside = block_arrow_outline()
    outline = transformed(outline, direction)
    inside = transformed(inside, direction)
    for x, y in outline:
        grid.set(x, y, "k")
    # Lit from the top left: an edge above or to the left of a pixel is lit, one below or to
    # the right is in shade; a slant takes the shade of its top or bottom side.
    for x, y in inside:
        if (x, y - 1) in outline:
            grid.set(x, y, "w")
        elif (x, y + 1) in outline:
            grid.set(x, y, "g")
        elif (x - 1, y) in outline:
            grid.set(x, y, "w")
        elif (x + 1, y) in outline:
            grid.set(x, y, "g")
    return grid


def barbed_arrow_shape():
    """The navy pixels of the right-pointing barbed arrow, and the cut-open shaft end."""
    navy = set()
    for d in range(-9, 10):
        lead = 27 - round(19 * abs(d) / 9 + 1e-9)
        back = 0 if abs(d) <= 2 else 8 + (9 - abs(d))
        navy |= {(x, 15 + d) for x in range(back, lead + 1)}
    cut = {(0, y) for y in range(13, 18)} | {(1, y) for y in range(14, 17)}
    return navy - cut, cut


def arrow_barbed(direction):
    across = direction in ("right", "left")
    grid = Grid(32, 32, ".")
    x0, y0, x1, y1 = (0, 0, 31, 30) if across else (1, 0, 31, 31)
    grid.rect(x0, y0, x1, y1, "k")
    grid.rect(x0 + 1, y0 + 1, x1 - 1, y1 - 1, "g")
    grid.rect(x0 + 1, y0 + 1, x1 - 2, y0 + 2, "w")
    grid.rect(x0 + 1, y0 + 1, x0 + 2, y1 - 2, "w")
    grid.set(x1 - 2, y0 + 2, "g")
    grid.set(x0 + 2, y1 - 2, "g")
    grid.rect(x0 + 3, y0 + 3, x1 - 3, y1 - 3, "s")
    for x, y in ((x0, y0), (x1, y0), (x0, y1), (x1, y1)):
        grid.set(x, y, ".")
    navy, cut = barbed_arrow_shape()
    navy = transformed(navy, "barbed_" + direction)
    for x, y in transformed(cut, "barbed_" + direction):
        grid.set(x, y, ".")
    for x, y in navy:
        grid.set(x, y, "n")
    # Sunk into the tile: the wall on the arrow's upper (or left) side lies in shade, the one on
    # its lower (or right) side catches the light; the point takes the side it faces.
    centre_x, centre_y = 16, 15
    for y in range(y0 + 3, y1 - 2):
        for x in range(x0 + 3, x1 - 2):
            near = any((x + dx, y + dy) in navy for dx in (-1, 0, 1) for dy in (-1, 0, 1))
            if grid.get(x, y) != "s" or not near:
                continue
            side = (y - centre_y) if across else (x - centre_x)
            if side == 0:
                side = 1 if direction in ("right", "down") else -1
            grid.set(x, y, "g" if side < 0 else "w")
    return grid


def slanting_window(grid, steps, top, bottom):
    """A white window whose top and bottom edges fall one row with each step to the right; each
    step of the top edge carries a title bar, and a silver pixel marks each bottom step's join."""
    for i, (left, right) in enumerate(steps):
        grid.rect(left, top + i, right, bottom + i - 1, "w")
        for row, ch in enumerate("kcks"):
            grid.rect(left, top + i + row, right, top + i + row, ch)
        grid.rect(left, bottom + i, right, bottom + i, "k")
    first, last = steps[0][0], steps[-1][1]
    grid.rect(first, top, first, bottom, "k")
    grid.rect(last, top + len(steps) - 1, last, bottom + len(steps) - 1, "k")
    for i, (left, _) in enumerate(steps[1:]):
        grid.set(left, bottom + i, "s")


def window_icon_32(mono=False):
    grid = Grid(32, 32, ".")
    slanting_window(grid, [(5, 9), (10, 13), (14, 17), (18, 22)], top=6, bottom=23)
    for y, width in zip(range(21, 26), (2, 4, 6, 4, 2)):
        grid.rect(23, y, 22 + width, y, "g")
    if mono:
        to_mono = {"c": "w", "s": "w", "g": "k"}
        for y in range(32):
            for x in range(32):
                grid.set(x, y, to_mono.get(grid.get(x, y), grid.get(x, y)))
        grid.set(10, 24, ".")
    return grid


def window_icon_16():
    grid = Grid(16, 16, ".")
    slanting_window(grid, [(2, 4), (5, 7), (8, 11)], top=3, bottom=11)
    for y, (left, right) in zip(range(10, 13), ((12, 13), (12, 14), (12, 13))):
        grid.rect(left, y, right, y, "g")
    return grid


def main():
    write_xpm("flag_russia", flag_russia())
    write_xpm("flag_spain", flag_spain())
    write_xpm("flag_united_states", flag_united_states())
    write_xpm("flag_germany", flag_germany())
    write_xpm("flag_greece", flag_greece())
    for direction in ("right", "down", "up", "left"):
        write_xpm(f"arrow_block_{direction}", arrow_block(direction))
        write_xpm(f"arrow_barbed_{direction}", arrow_barbed(direction))
    write_xpm("window_icon_32", window_icon_32())
    write_xpm("window_icon_32_mono", window_icon_32(mono=True))
    write_xpm("window_icon_16", window_icon_16())


if __name__ == "__main__":
    main()
