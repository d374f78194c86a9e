#!/usr/bin/env python3
"""Checks that the source folders include each other downwards only, and that Qt stays out of the core.

The folders form layers (LAYERS below, lowest first). A file may include headers of its own folder
and of folders of a lower layer; two folders of one layer never include each other. Under core/,
cli/, fuzz/, bench/, tests/core/, tests/cli/ and tests/support/ no Qt header may be included.
Run from anywhere inside the clone; prints every offending include and exits 1, or exits 0.
"""
import pathlib
import re
import subprocess
import sys

# Folder -> layer. Only the folders named here hold product code.
LAYERS = {
    "core/base": 0,
    "core/time": 1,
    "core/platform": 2,
    "core/rows": 3,
    "core/view": 4,
    "core/refdata": 5,
    "core/timetable": 6,
    "core/check": 7,
    "ui/dialogs": 10,
    "ui/grid": 10,
    "ui/platform": 11,
    "ui/views": 12,
    "ui/shell": 13,
    "cli": 10,
    "cli/qt": 14,
}
# Folders whose files are built without Qt, and the one folder among them that draws with Qt (the
# command line's picture, built only when the window program is; the window benchmark).
NO_QT = ("core/", "cli/", "fuzz/", "bench/", "tests/core/", "tests/cli/", "tests/support/")
QT_INSIDE_NO_QT = ("cli/qt/", "bench/window/")
# Folders that drive the product from outside it: they may include any product folder, but the
# Qt-free ones none of ui/.
OUTSIDE = ("tests/", "fuzz/", "bench/")

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
QT_HEADER = re.compile(r"^(Q[A-Za-z0-9_]*|q[a-z0-9_]*\.h|Qt[A-Za-z]*/.*)$")


def folder_of(path: str) -> str:
    parent = str(pathlib.PurePosixPath(path).parent)
    return parent


def check(root: pathlib.Path) -> list:
    files = subprocess.run(["git", "ls-files", "*.cpp", "*.h"], cwd=root, check=True, capture_output=True,
                           text=True).stdout.split()
    problems = []
    for path in files:
        own = folder_of(path)
        no_qt = path.startswith(NO_QT) and not path.startswith(QT_INSIDE_NO_QT)
        outside = path.startswith(OUTSIDE)
        if not outside and own not in LAYERS:
            problems.append(f"{path}: folder {own}/ is not in the layer table of scripts/check-includes.py")
            continue
        if not (root / path).is_file():
            continue  # removed in the work tree, not yet in the index
        text = (root / path).read_text(encoding="utf-8", errors="replace")
        for number, line in enumerate(text.splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            kind, name = match.groups()
            where = f"{path}:{number}: #include {kind}{name}{'>' if kind == '<' else kind}"
            if kind == "<" or name.endswith(".moc"):
                if no_qt and (QT_HEADER.match(name) or name.endswith(".moc")):
                    problems.append(f"{where}: Qt header in a folder built without Qt")
                continue
            target = folder_of(name)
            if outside:
                if no_qt and name.startswith("ui/"):
                    problems.append(f"{where}: a folder built without Qt includes the Qt user interface")
                continue
            if target == own:
                continue
            if target not in LAYERS:
                if not target.startswith(OUTSIDE):
                    problems.append(f"{where}: {target}/ is not a product folder")
                else:
                    problems.append(f"{where}: product code includes {target}/")
                continue
            if LAYERS[target] >= LAYERS[own]:
                problems.append(f"{where}: {own}/ (layer {LAYERS[own]}) may include only lower layers, "
                                f"not {target}/ (layer {LAYERS[target]})")
    return problems


def main() -> int:
    root = pathlib.Path(subprocess.run(["git", "rev-parse", "--show-toplevel"], check=True, capture_output=True,
                                       text=True, cwd=pathlib.Path(__file__).parent).stdout.strip())
    problems = check(root)
    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        print(f"{len(problems)} include(s) break the layering", file=sys.stderr)
        return 1
    print("includes: every folder includes downwards only")
    return 0


if __name__ == "__main__":
    sys.exit(main())
