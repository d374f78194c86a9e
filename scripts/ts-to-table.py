#!/usr/bin/env python3
"""Writes a text table of the command line from a Qt Linguist translation file:

    scripts/ts-to-table.py translations/orlenta_en.ts OUT.inc
    scripts/ts-to-table.py translations/orlenta_cli_ru.ts OUT.inc

OUT.inc holds one C++ initializer {"context", "source", "translation"}, per finished message (UTF-8,
every byte outside printable ASCII escaped), for core/base/Texts.cpp (the core's English) or
cli/CliTexts.cpp (the command line's own texts in Russian). Unfinished and obsolete
messages are left out: their source text is shown.
"""
import sys
import xml.etree.ElementTree as ET


def literal(text):
    out = []
    for b in text.encode("utf-8"):
        c = chr(b)
        if c == "\\" or c == '"':
            out.append("\\" + c)
        elif 32 <= b < 127 and c != "?":
            out.append(c)
        else:
            out.append("\\%03o" % b)
    return '"' + "".join(out) + '"'


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    root = ET.parse(sys.argv[1]).getroot()
    lines = []
    for context in root.iter("context"):
        name = context.findtext("name") or ""
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "obsolete", "vanished"):
                continue
            source = message.findtext("source") or ""
            lines.append("    {%s, %s, %s}," % (literal(name), literal(source), literal(translation.text or "")))
    if not lines:
        lines.append('    {"", "", ""},')
    with open(sys.argv[2], "w", encoding="ascii") as out:
        out.write("// Made by scripts/ts-to-table.py from %s; not to be edited.\n" % sys.argv[1].split("/")[-1])
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
