"""Writes the text of every glyph the frame renderer can send, for the font subset: the
code page 437 table of console/cp437.cpp and printable ASCII.

    font_glyphs.py CP437_CPP OUTPUT
"""
import re
import sys


def cp437_glyphs(source):
    table = source[source.index("utf8_glyphs = {"):]
    table = table[:table.index("};")]
    literals = re.findall(r'"((?:[^"\\]|\\.)*)"', table)
    if len(literals) != 256:
        sys.exit(f"font_glyphs.py: found {len(literals)} glyphs in the table, not 256")
    # Only \" and \\ are escaped in the table.
    return [re.sub(r"\\(.)", r"\1", literal) for literal in literals]


def main():
    source_path, output_path = sys.argv[1:]
    with open(source_path, encoding="utf-8") as source:
        glyphs = cp437_glyphs(source.read())
    text = "".join(sorted(set("".join(glyphs)) | {chr(code) for code in range(0x20, 0x7F)}))
    with open(output_path, "w", encoding="utf-8") as output:
        output.write(text)


main()
