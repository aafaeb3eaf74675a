#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when a text of the interface has no finished translation in one of the languages.

Reads the sources' texts afresh into copies of the committed Qt Linguist files (with the project's own
scripts/update-translations, in a scratch folder that is removed afterwards), so a text added to the
sources without a translation comes in unfinished and fails here. Each translation must be finished and
not empty, and keep the source's placeholders (%1, %n, ...).
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path

LANGUAGES = ("de", "es", "fr")
PLACEHOLDER = re.compile(r"%(?:L?\d+|n)")


def placeholders(text):
    return sorted(set(PLACEHOLDER.findall(text or "")))


def problems_in(path):
    """Each message of the file that is not translated as it must be, as one line."""
    found = []
    for context in ElementTree.parse(path).getroot().iter("context"):
        context_name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            where = f"{path.name}: {context_name}: {source!r}"
            if translation is None or translation.get("type") in ("unfinished", "obsolete", "vanished"):
                found.append(f"{where}: no finished translation")
                continue
            forms = [form.text or "" for form in translation.iter("numerusform")]
            if message.get("numerus") == "yes":
                if not forms or any(not form.strip() for form in forms):
                    found.append(f"{where}: a plural form is empty")
            else:
                forms = [translation.text or ""]
                if not forms[0].strip():
                    found.append(f"{where}: the translation is empty")
            for form in forms:
                if placeholders(form) != placeholders(source):
                    found.append(f"{where}: {form!r} does not keep the placeholders {placeholders(source)}")
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", required=True, type=Path, help="the source tree")
    parser.add_argument("--lupdate", required=True, help="Qt 6's lupdate")
    arguments = parser.parse_args()

    problems = []
    with tempfile.TemporaryDirectory(prefix="zentaro-translations-") as scratch:
        for language in LANGUAGES:
            committed = arguments.root / "translations" / f"zentaro_{language}.ts"
            if not committed.is_file():
                problems.append(f"{committed}: missing")
                continue
            shutil.copy(committed, scratch)
        update = subprocess.run(
            ["bash", str(arguments.root / "scripts" / "update-translations"), scratch],
            env={**os.environ, "LUPDATE": arguments.lupdate}, capture_output=True, text=True)
        if update.returncode != 0:
            print(update.stdout + update.stderr, file=sys.stderr)
            print("FAIL: the texts could not be read from the sources", file=sys.stderr)
            return 1
        for language in LANGUAGES:
            updated = Path(scratch) / f"zentaro_{language}.ts"
            if updated.is_file():
                problems.extend(problems_in(updated))

    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        print(f"FAIL: {len(problems)} texts without a proper translation; run scripts/update-translations and "
              "translate them in translations/", file=sys.stderr)
        return 1
    print("every text of the interface is translated into " + ", ".join(LANGUAGES))
    return 0


if __name__ == "__main__":
    sys.exit(main())
