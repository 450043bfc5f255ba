"""Every window is named in one place, rules/core/WindowNames.h: a window's name written out
anywhere else in the C++ sources ("frmBank" in a call, a table or a comment) fails this check,
with the file and line. A translation context (the first argument of QT_TRANSLATE_NOOP or
translate(), which is the class's name) and an #include of a window's header are not names.

Usage: check_window_names.py <source root>
"""
import pathlib
import re
import sys

HOME = pathlib.Path("src/rules/core/WindowNames.h")
FOLDERS = ("src", "tests", "bench", "fuzz")
NAME = re.compile(r'"frm[A-Za-z0-9_]*"')
CONTEXT = re.compile(r'(?:QT_TRANSLATE_(?:N_)?NOOP3?|translate)\(\s*"frm[A-Za-z0-9_]*"')


def written_out(line):
    """The window names written out in a line of C++."""
    if line.lstrip().startswith("#include"):
        return []
    return NAME.findall(CONTEXT.sub("(", line))


def main(root):
    root = pathlib.Path(root)
    found = []
    for folder in FOLDERS:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".h", ".cpp") or path.relative_to(root) == HOME:
                continue
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                for name in written_out(line):
                    found.append(f"{path.relative_to(root)}:{number}: {name} (use Window::{name.strip(chr(34))})")
    if not (root / HOME).is_file():
        found.append(f"{HOME} is missing")
    for f in found:
        print(f)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "."))
