#!/usr/bin/env python3
"""Checks that the desktop entry and the AppStream metainfo speak every
language the program does.

  desktop_check.py DESKTOP_FILE METAINFO_FILE TS_FOLDER

For each language with a catalogue in TS_FOLDER (mensor_LANG.ts, English
aside), and for the languages Mensor is made for even before their catalogue
lands: the entry has its own GenericName, Comment and Keywords, the metainfo
its own summary (the entry's Comment, word for word), keywords, and a
translation of every paragraph of the description. A missing or still
English text names its language and key.
"""
import configparser
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

LANGUAGES = ["de", "el", "es", "fr", "it"]
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def desktop_entry(path):
    parser = configparser.RawConfigParser(delimiters=("=",), comment_prefixes=("#",),
                                          strict=True)
    parser.optionxform = str  # keys are case-sensitive
    parser.read(path, encoding="utf-8")
    return parser["Desktop Entry"]


def by_language(elements):
    found = {}
    for element in elements:
        found.setdefault(element.get(XML_LANG, ""), []).append("".join(element.itertext()).strip())
    return found


def main():
    desktop_path, metainfo_path, ts_folder = sys.argv[1:4]
    languages = set(LANGUAGES)
    for ts in Path(ts_folder).glob("mensor_*.ts"):
        languages.add(ts.stem.removeprefix("mensor_"))
    languages.discard("en")

    entry = desktop_entry(desktop_path)
    component = ET.parse(metainfo_path).getroot()
    summaries = by_language(component.findall("summary"))
    paragraphs = by_language(component.findall("description/p"))
    keywords = by_language(component.findall("keywords/keyword"))

    faults = []
    for language in sorted(languages):
        for key in ("GenericName", "Comment", "Keywords"):
            text = entry.get(f"{key}[{language}]", "").strip()
            if not text:
                faults.append(f"{language}: the desktop entry has no {key}[{language}]")
            elif text == entry.get(key):
                faults.append(f"{language}: {key}[{language}] is still the English text")
        summary = summaries.get(language, [""])[0]
        if not summary:
            faults.append(f"{language}: the metainfo has no summary")
        elif summary != entry.get(f"Comment[{language}]"):
            faults.append(f"{language}: the metainfo summary differs from the entry's Comment")
        if not keywords.get(language):
            faults.append(f"{language}: the metainfo has no keywords")
        translated = paragraphs.get(language, [])
        if len(translated) != len(paragraphs[""]) or not all(translated):
            faults.append(f"{language}: the description has {len(translated)} of "
                          f"{len(paragraphs[''])} paragraphs")
        elif set(translated) & set(paragraphs[""]):
            faults.append(f"{language}: a paragraph of the description is still English")
    if entry.get("Comment") != summaries[""][0]:
        faults.append("en: the metainfo summary differs from the entry's Comment")

    for fault in faults:
        print(fault)
    if faults:
        return 1
    print("desktop entry and metainfo in: " + ", ".join(sorted(languages)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
