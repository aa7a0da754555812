"""Copies one of the page's scripts without the comments written for its readers: a line that
is only a comment goes, and so does a comment after code, which the house style sets off by two
blanks. Nothing else in the scripts starts that way (no string or regular expression holds
"//" after blanks), so the code stays as written.

    without_comments.py SCRIPT OUTPUT
"""
import re
import sys


def without_comments(script):
    lines = []
    for line in script.split("\n"):
        if line.lstrip().startswith("//"):
            continue
        lines.append(re.sub(r"(\S)  // .*$", r"\1", line))
    return "\n".join(lines)


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: without_comments.py SCRIPT OUTPUT")
    with open(sys.argv[1], encoding="utf-8") as script:
        text = script.read()
    with open(sys.argv[2], "w", encoding="utf-8") as output:
        output.write(without_comments(text))


if __name__ == "__main__":
    main()
