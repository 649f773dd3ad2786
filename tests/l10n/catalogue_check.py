#!/usr/bin/env python3
"""Checks the translation catalogues against the sources.

  catalogue_check.py LUPDATE SOURCES_LIST TS_FOLDER -- LUPDATE_OPTIONS...

- sync: lupdate run over a copy of each catalogue adds, drops or changes no
  entry (source text, disambiguation, translator comment);
- complete: every entry of a shipped language is translated and finished
  (the English catalogue needs only its plural forms);
- placeholders: %1.. and %n, and the & of a keyboard shortcut, are the same
  in each translation as in the source;
- Qt's own texts kept for languages the system's Qt lacks (qt_extra_LANG.ts)
  are complete, with the same placeholders.
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from collections import Counter
from pathlib import Path


def entries(ts_path):
    """{(context, source, comment): message element}"""
    found = {}
    for context in ET.parse(ts_path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            key = (name, message.findtext("source"), message.findtext("comment") or "")
            found[key] = message
    return found


def described(message):
    return (message.findtext("extracomment") or "", message.get("numerus") == "yes")


def placeholders(text):
    return Counter(re.findall(r"%(?:\d{1,2}|n)", text))


def shortcuts(text):
    # "&&" is a literal ampersand; "& " is no shortcut either.
    return len(re.findall(r"&(?![&\s])", text.replace("&&", "")))


def translations(message):
    translation = message.find("translation")
    if translation is None:
        return []
    forms = translation.findall("numerusform")
    return [form.text or "" for form in forms] if forms else [translation.text or ""]


def check(lupdate, sources, folder, options):
    problems = []
    catalogues = sorted(Path(folder).glob("mensor_*.ts"))
    if not catalogues:
        return [f"no catalogue in {folder}"]
    for ts in catalogues:
        language = ts.stem.split("_", 1)[1]
        shipped = entries(ts)
        with tempfile.TemporaryDirectory() as temp:
            copy = Path(temp) / ts.name
            shutil.copy(ts, copy)
            subprocess.run([lupdate, *options, f"@{sources}", "-ts", str(copy)], check=True,
                           stdout=subprocess.DEVNULL)
            fresh = entries(copy)
        for key in sorted(fresh.keys() - shipped.keys()):
            problems.append(f"{ts.name}: missing {key} (run the update_translations target)")
        for key in sorted(shipped.keys() - fresh.keys()):
            problems.append(f"{ts.name}: no longer in the sources: {key}")
        for key in sorted(shipped.keys() & fresh.keys()):
            if described(shipped[key]) != described(fresh[key]):
                problems.append(f"{ts.name}: comment or plural changed for {key}")

        problems += finished(ts, shipped, language)
    # Qt's own texts kept by hand for languages the system's Qt lacks: no
    # sources to be in step with, but complete and with intact placeholders.
    for ts in sorted(Path(folder).glob("qt_extra_*.ts")):
        problems += finished(ts, entries(ts), ts.stem.rsplit("_", 1)[1])
    return problems


def finished(ts, shipped, language):
    problems = []
    for key, message in sorted(shipped.items()):
        plural = message.get("numerus") == "yes"
        translation = message.find("translation")
        state = translation.get("type") if translation is not None else "missing"
        texts = translations(message)
        required = language != "en" or plural
        if required and (state is not None or not texts or not all(texts)):
            problems.append(f"{ts.name}: not translated or unfinished: {key}")
            continue
        source = key[1]
        for text in texts:
            if not text:
                continue
            if placeholders(text) != placeholders(source):
                problems.append(f"{ts.name}: placeholders differ in {text!r} for {key}")
            if shortcuts(text) != shortcuts(source):
                problems.append(f"{ts.name}: shortcut marks differ in {text!r} for {key}")
    return problems


def main():
    lupdate, sources, folder, separator, *options = sys.argv[1:]
    assert separator == "--", __doc__
    problems = check(lupdate, sources, folder, options)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
