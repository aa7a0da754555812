"""Writes the page with the program's first screen in it, so that the browser paints that screen
from the first response, with no script: the native program is run on a terminal of 80 x 25 until
it has drawn its first frame, and the cells that frame leaves are written as HTML. The page's
style sheets are put in the page, with the style of those cells, their own font (the glyphs they
use, cut from the terminal's font) and cells of the size the terminal's WebGL renderer gives them,
so that the terminal takes their place without moving a pixel.

    first_screen.py PROGRAM TEMPLATE OUTPUT FONT PYFTSUBSET WORK_FOLDER STYLE_SHEET...

A STYLE_SHEET is NAME=FILE: the template's <link rel="stylesheet" href="NAME"> becomes FILE's
text.
"""
import base64
import fcntl
import html
import math
import os
import pty
import re
import select
import struct
import subprocess
import sys
import termios
import time

ROWS, COLS = 25, 80
FONT_SIZE = 18  # px, the terminal's
# The PC palette by colour number, and the terminal's ANSI colour order back to it.
PALETTE = ["#000000", "#0000aa", "#00aa00", "#00aaaa", "#aa0000", "#aa00aa", "#aa5500", "#aaaaaa",
           "#555555", "#5555ff", "#55ff55", "#55ffff", "#ff5555", "#ff55ff", "#ffff55", "#ffffff"]
PC_OF_ANSI = [0, 4, 2, 6, 1, 5, 3, 7]


def fail(message):
    sys.exit(f"first_screen.py: {message}")


def pipe_page(program):
    """The text of the page the program writes first into a pipe, row by row."""
    run = subprocess.run([program], stdin=subprocess.DEVNULL, capture_output=True, timeout=20,
                         env={**os.environ, "LC_ALL": "C.UTF-8"}, check=False)
    page = run.stdout.decode("utf-8").split("\f\n")[0].split("\n")[:ROWS]
    return [row.rstrip(" ") for row in page] + [""] * (ROWS - len(page))


def first_frame(program):
    """The bytes of the program's first frame on a terminal of 80 x 25: read until the cells
    hold the text of its first page in a pipe, then until it writes nothing more for a moment
    (the rest of that one write, if any). The program is then ended with Ctrl-C."""
    wanted = pipe_page(program)
    pid, fd = pty.fork()
    if pid == 0:
        try:  # the terminal's size is set before the program can ask for it
            fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", ROWS, COLS, 0, 0))
            os.environ.update(TERM="xterm-256color", LC_ALL="C.UTF-8")
            os.execv(program, [program])
        finally:
            os._exit(127)
    output = b""
    deadline = time.monotonic() + 20
    complete = False
    while True:
        wait = 0.25 if complete else deadline - time.monotonic()
        if wait <= 0 or not select.select([fd], [], [], wait)[0]:
            if complete:
                break
            fail(f"{program} drew no frame showing its first page: {output[-200:]!r}")
        try:
            output += os.read(fd, 65536)
        except OSError:
            fail(f"{program} ended before it drew its first page")
        try:
            screen, _ = cells_of(output.decode("utf-8"))
        except UnicodeDecodeError:
            continue  # a character split between two reads
        complete = [("".join(cell[0] for cell in row)).rstrip(" ") for row in screen] == wanted
    os.write(fd, b"\x03")
    try:
        while os.read(fd, 65536):
            pass
    except OSError:
        pass  # the terminal closed with the program
    os.waitpid(pid, 0)
    return output.decode("utf-8")


def cells_of(frame):
    """The screen a frame draws on a blank terminal: rows of (glyph, fg, bg, blink) and the
    cursor's row and column, or None where it is hidden. Only what the frame renderer sends is
    understood; anything else fails, rather than draw a screen the program does not."""
    blank = (" ", 7, 0, False)
    screen = [[blank] * COLS for _ in range(ROWS)]
    row = col = 0
    pen = [7, 0, False]
    shown = True
    at = 0
    sequence = re.compile(r"\x1b\[(\??)([0-9;]*)([A-Za-z])")
    while at < len(frame):
        char = frame[at]
        if char == "\x1b":
            match = sequence.match(frame, at)
            if not match:
                fail(f"an escape sequence not understood: {frame[at:at + 8]!r}")
            private, params, final = match.groups()
            numbers = [int(p) if p else 0 for p in params.split(";")] if params else []
            at = match.end()
            if private:
                if params != "25" or final not in "hl":
                    fail(f"a mode not understood: {match.group()!r}")
                shown = final == "h"
            elif final == "m":
                for number in numbers or [0]:
                    if number == 0:
                        pen = [7, 0, False]
                    elif 30 <= number <= 37:
                        pen[0] = PC_OF_ANSI[number - 30]
                    elif 90 <= number <= 97:
                        pen[0] = PC_OF_ANSI[number - 90] + 8
                    elif 40 <= number <= 47:
                        pen[1] = PC_OF_ANSI[number - 40]
                    elif number in (5, 25):
                        pen[2] = number == 5
                    else:
                        fail(f"a colour not understood: {match.group()!r}")
            elif final == "H":
                row = (numbers[0] if numbers and numbers[0] else 1) - 1
                col = (numbers[1] if len(numbers) > 1 and numbers[1] else 1) - 1
            elif final == "J" and numbers in ([2], [0], []):
                if numbers == [2]:
                    screen = [[blank] * COLS for _ in range(ROWS)]
            elif final in "XCDG":
                count = numbers[0] if numbers and numbers[0] else 1
                if final == "X":
                    for c in range(col, min(col + count, COLS)):
                        screen[row][c] = (" ", pen[0], pen[1], False)
                elif final == "C":
                    col = min(col + count, COLS - 1)
                elif final == "D":
                    col = max(col - count, 0)
                else:
                    col = count - 1
            else:
                fail(f"a sequence not understood: {match.group()!r}")
            continue
        at += 1
        if char == "\r":
            col = 0
        elif char == "\n":
            row = min(row + 1, ROWS - 1)
        elif char < " ":
            fail(f"a control character not understood: {char!r}")
        else:
            screen[row][col] = (char, pen[0], pen[1], pen[2])
            col = min(col + 1, COLS - 1)  # no frame writes into the last column's right
    return screen, ((row, col) if shown else None)


def font_metrics(path):
    """The advance of the (monospaced) font's glyphs and its line's height, in em."""
    with open(path, "rb") as font:
        data = font.read()
    count = struct.unpack(">H", data[4:6])[0]
    tables = {}
    for i in range(count):
        tag, _, offset, _ = struct.unpack(">4sIII", data[12 + 16 * i:28 + 16 * i])
        tables[tag.decode("latin-1")] = offset
    units = struct.unpack(">H", data[tables["head"] + 18:tables["head"] + 20])[0]
    hhea = tables["hhea"]
    ascent, descent = struct.unpack(">hh", data[hhea + 4:hhea + 8])
    advance = struct.unpack(">H", data[hhea + 10:hhea + 12])[0]  # the widest: all, in a mono font
    return advance / units, (ascent - descent) / units


def cell_style(advance, height):
    """The cells' size as the WebGL renderer makes them: whole device pixels, the width rounded
    down and the height up, for each device pixel ratio a screen may have."""
    rules = []
    for ratio in (1, 2, 3):
        width = math.floor(advance * FONT_SIZE * ratio) / ratio
        tall = math.ceil(height * FONT_SIZE * ratio) / ratio
        spacing = width - advance * FONT_SIZE
        rule = (f"#first-screen{{--cell-width:{width:.4f}px;--cell-height:{tall:.4f}px;"
                f"letter-spacing:{spacing:.4f}px}}")
        rules.append(rule if ratio == 1 else
                     f"@media (min-resolution:{ratio}dppx){{{rule}}}")
    return "".join(rules)


def span(look, text):
    """A run of cells in one look."""
    fg, bg, blink = look
    return f'<span class="f{fg} b{bg}{" blink" if blink else ""}">{html.escape(text)}</span>'


def screen_html(screen, cursor):
    """The rows as runs of cells in one colour; the cursor as a block over its cell."""
    rows = []
    for cells in screen:
        runs = []
        for glyph, fg, bg, blink in cells:
            look = (fg, bg, blink)
            if runs and runs[-1][0] == look:
                runs[-1][1].append(glyph)
            else:
                runs.append((look, [glyph]))
        spans = "".join(span(look, "".join(text)) for look, text in runs)
        # A row that shows text is timed: the browser reports when it painted it.
        timed = ' elementtiming="first-screen"' if any(cell[0] != " " for cell in cells) else ""
        rows.append(f"<div{timed}>{spans}</div>")
    if cursor:
        rows.append(f'<i style="--row:{cursor[0]};--col:{cursor[1]}"></i>')
    return "".join(rows)


def first_font(pyftsubset, font, text, folder):
    """The font cut down to the glyphs of `text`, as the site's whole font is cut: its name
    table kept, no hinting, so both draw the same pixels."""
    text_file = os.path.join(folder, "first_screen_glyphs.txt")
    output = os.path.join(folder, "first_screen.woff2")
    with open(text_file, "w", encoding="utf-8") as glyphs:
        glyphs.write(text)
    subprocess.run([pyftsubset, font, f"--text-file={text_file}", "--flavor=woff2",
                    "--name-IDs=*", "--no-hinting", "--drop-tables+=FFTM",
                    f"--output-file={output}"], check=True)
    with open(output, "rb") as subset:
        return base64.b64encode(subset.read()).decode("ascii")


def without_comments(style):
    """A style sheet without the comments written for its readers; a copyright notice stays."""
    return re.sub(r"/\*.*?\*/\n?",
                  lambda comment: comment[0] if "Copyright" in comment[0] else "", style, flags=re.S)


def main():
    if len(sys.argv) < 7:
        fail("usage: first_screen.py PROGRAM TEMPLATE OUTPUT FONT PYFTSUBSET WORK_FOLDER "
             "STYLE_SHEET...")
    program, template_path, output_path, font, pyftsubset, folder = sys.argv[1:7]
    sheets = dict(sheet.split("=", 1) for sheet in sys.argv[7:])
    screen, cursor = cells_of(first_frame(program))
    text = "".join(sorted({glyph for row in screen for glyph, *_ in row}))
    advance, height = font_metrics(font)
    colours = "".join(f".f{n}{{color:{c}}}.b{n}{{background:{c}}}" for n, c in enumerate(PALETTE))
    style = ("@font-face{font-family:\"Almanac First Screen\";"
             f"src:url(data:font/woff2;base64,{first_font(pyftsubset, font, text, folder)}) "
             f"format(\"woff2\")}}{cell_style(advance, height)}{colours}")
    with open(template_path, encoding="utf-8") as template:
        page = template.read()
    for name, path in sheets.items():
        link = f'<link rel="stylesheet" href="{name}">'
        if page.count(link) != 1:
            fail(f"the template must link {name} once")
        with open(path, encoding="utf-8") as sheet:
            page = page.replace(link, f"<style>\n{without_comments(sheet.read())}</style>")
    marker = '<div id="terminal"></div>'
    if page.count(marker) != 1:
        fail(f"the template must hold {marker} once")
    if page.count("</head>") != 1:
        fail("the template must have a head")
    page = page.replace("</head>", f"<style>{style}</style>\n</head>")
    cells = (f'<div id="terminal"><div id="first-screen" aria-hidden="true">'
             f'{screen_html(screen, cursor)}</div></div>')
    with open(output_path, "w", encoding="utf-8") as output:
        output.write(page.replace(marker, cells))


main()
