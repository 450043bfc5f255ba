#!/usr/bin/env python3
"""Fails when a text the game shows has no translation in one of the game's languages.

lupdate reads src/ into a temporary copy of each .ts file, exactly as updating the
translations would: a text that is new (unfinished), whose translation is empty, or that
the code no longer has (vanished, obsolete) is a fault. Each translation must also keep
what makes the English text work in its place: its placeholders (%1, %2), one accelerator
(&) where the English has one, the "..." at its end, and the blank a caption starts with. A
text said with a count has every plural form of the language, each kept so.

usage: check_translations.py LUPDATE SRC_DIR TS_DIR
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

# How many plural forms a language has, by Qt's rules: most have one and other, Polish
# has one, few and many, Japanese has a single form.
PLURAL_FORMS = {"de": 2, "fr": 2, "es": 2, "it": 2, "pt_BR": 2, "nl": 2, "pl": 3, "ja": 1}


def accelerators(text):
    """The number of accelerator marks: single '&' not part of '&&'."""
    return len(re.findall(r"(?<!&)&(?!&)", text))


def problems(ts_path, language):
    found = []
    for context in ET.parse(ts_path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            where = f"{name}: {source!r}"
            # A text said with a count has one form for each of the language's plural forms,
            # and every form must work in its place as a single text does.
            if message.get("numerus") == "yes" and translation is not None:
                texts = [form.text or "" for form in translation.iter("numerusform")]
                expected = PLURAL_FORMS.get(language)
                if expected and len(texts) != expected:
                    found.append(f"{where} has {len(texts)} plural forms, not {expected}")
            else:
                texts = [(translation.text or "") if translation is not None else ""]
            if kind in ("unfinished", "vanished", "obsolete", "missing") or not all(texts):
                found.append(f"{where} is {kind or 'empty'}")
                continue
            for text in texts:
                if sorted(re.findall(r"%\d", source)) != sorted(re.findall(r"%\d", text)):
                    found.append(f"{where}: placeholders differ in {text!r}")
                if accelerators(source) != accelerators(text):
                    found.append(f"{where}: accelerator lost or doubled in {text!r}")
                if source.endswith("...") and not text.endswith("..."):
                    found.append(f"{where}: the dots are missing in {text!r}")
                if source.startswith(" ") != text.startswith(" "):
                    found.append(f"{where}: the leading blank differs in {text!r}")
    return found


def main():
    lupdate, src, ts_dir = sys.argv[1], Path(sys.argv[2]), Path(sys.argv[3])
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        # Every language the game speaks has its pimbleton_<code>.ts here; English is the
        # source and needs none.
        for original in sorted(ts_dir.glob("pimbleton_*.ts")):
            language = original.stem.split("_", 1)[1]
            copy = Path(tmp) / original.name
            shutil.copyfile(original, copy)
            run = subprocess.run([lupdate, "-silent", "-locations", "none", str(src), "-ts", str(copy)],
                                 capture_output=True, text=True)
            if run.returncode != 0:
                print(run.stdout, run.stderr)
                failures.append(f"{language}: lupdate failed ({run.returncode})")
                continue
            # lupdate's own warnings (a tr() it cannot place) are faults of the code.
            for line in run.stderr.splitlines():
                if "warning" in line.lower() or "error" in line.lower():
                    failures.append(f"{language}: lupdate: {line.strip()}")
            count = sum(1 for _ in ET.parse(copy).getroot().iter("message"))
            if count == 0:
                failures.append(f"{language}: lupdate found no text at all in {src}")
            failures += [f"{language}: {p}" for p in problems(copy, language)]
            print(f"{language}: {count} texts checked")
    for f in failures:
        print(f)
    print(f"{0 if failures else 1} passed, {1 if failures else 0} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
