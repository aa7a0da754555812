"""Draws the page's icon as PNG files of the sizes given, the picture of the page's favicon: a
month's frame in the PC's colours, its title bar red, five days grey, on black.

    icons.py FOLDER SIZE...     writes FOLDER/icon-SIZE.png for each SIZE
"""
import os
import struct
import sys
import zlib

BLACK, CYAN, RED, GREY = (0, 0, 0), (0x55, 0xFF, 0xFF), (0xAA, 0x00, 0x00), (0xAA, 0xAA, 0xAA)
# On a grid of 16 x 16, painted in order: (left, top, right, bottom, colour).
SHAPES = [
    (1, 1, 15, 15, CYAN), (2, 2, 14, 14, BLACK),  # the frame, one square wide
    (1, 1, 15, 6, RED),  # the title bar over its top
    (4, 8, 6, 10, GREY), (7, 8, 9, 10, GREY), (10, 8, 12, 10, GREY),
    (4, 11, 6, 13, GREY), (7, 11, 9, 13, GREY),
]


def colour_at(x, y):
    colour = BLACK
    for left, top, right, bottom, shape_colour in SHAPES:
        if left <= x < right and top <= y < bottom:
            colour = shape_colour
    return colour


PALETTE = [BLACK, CYAN, RED, GREY]


def png(size):
    """The icon as a PNG of two bits a pixel, indices into PALETTE."""
    rows = []
    for y in range(size):
        row = bytearray([0])  # no filter
        indices = [PALETTE.index(colour_at((x + 0.5) * 16 / size, (y + 0.5) * 16 / size))
                   for x in range(size)]
        indices += [0] * (-len(indices) % 4)
        for i in range(0, len(indices), 4):
            row.append(indices[i] << 6 | indices[i + 1] << 4 | indices[i + 2] << 2 | indices[i + 3])
        rows.append(bytes(row))

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body
                + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    header = struct.pack(">IIBBBBB", size, size, 2, 3, 0, 0, 0)  # 2-bit palette
    palette = b"".join(bytes(colour) for colour in PALETTE)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"PLTE", palette)
            + chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))


def main():
    folder, *sizes = sys.argv[1:]
    for size in sizes:
        with open(os.path.join(folder, f"icon-{size}.png"), "wb") as icon:
            icon.write(png(int(size)))


main()
