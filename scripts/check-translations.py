#!/usr/bin/env python3
"""Checks that every Russian text of the program is a source text of the translation file:

    scripts/check-translations.py

Every string literal with a Cyrillic letter in core/, ui/ and cli/ (comments aside) must be a
source text of translations/orlenta_en.ts, or a piece of one (a text split over several literals);
a Russian text outside the translation mechanism would stay Russian in the English interface.
Prints each offending literal and exits 1, or exits 0. (That each source text has a finished
translation is scripts/update-translations.sh --check.)
"""
import pathlib
import re
import sys
import xml.etree.ElementTree as ET

CYRILLIC = re.compile("[\u0400-\u04FF]")
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
ESCAPES = {"n": "\n", "t": "\t", '"': '"', "\\": "\\", "'": "'"}


def unescape(text):
    return re.sub(r"\\(.)", lambda m: ESCAPES.get(m.group(1), m.group(0)), text)


def code_lines(text):
    """The lines of a source file with comments blanked out (string literals kept)."""
    out, in_block = [], False
    for line in text.splitlines():
        result, i = "", 0
        while i < len(line):
            if in_block:
                end = line.find("*/", i)
                if end < 0:
                    i = len(line)
                else:
                    in_block, i = False, end + 2
                continue
            c = line[i]
            if c == '"':
                m = LITERAL.match(line, i)
                if m:
                    result += m.group(0)
                    i = m.end()
                    continue
            if line.startswith("//", i):
                break
            if line.startswith("/*", i):
                in_block, i = True, i + 2
                continue
            result += c
            i += 1
        out.append(result)
    return out


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    sources = [m.findtext("source") or "" for m in ET.parse(root / "translations" / "orlenta_en.ts").iter("message")]
    problems = []
    for folder in ("core", "ui", "cli"):
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".cpp", ".h"):
                continue
            for number, line in enumerate(code_lines(path.read_text(encoding="utf-8")), 1):
                for m in LITERAL.finditer(line):
                    piece = unescape(m.group(1))
                    if CYRILLIC.search(piece) and not any(piece in source for source in sources):
                        problems.append(f"{path.relative_to(root)}:{number}: \"{m.group(1)}\" is no source text")
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} Russian literal(s) outside translations/orlenta_en.ts", file=sys.stderr)
        return 1
    print("translations: every Russian text is a source text of translations/orlenta_en.ts")
    return 0


if __name__ == "__main__":
    sys.exit(main())
