#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the game's translations: each is complete, and keeps every placeholder (%1, %n), every
mnemonic ("&" before a letter, exactly one where the source has one) and every markup tag of its
source. English (quilmo_en.ts) carries only the plural forms.

    check-translations.py [--sources-template TEMPLATE.ts] FILE.ts...
        exit status 1 and a line per fault when any is found; with a template made by lupdate
        from the sources, also each text of the sources that a file lacks.
"""

import collections
import re
import sys
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%L?(\d+|n)")
TAG = re.compile(r"</?[a-z0-9]+>")


def mnemonics(text):
    # "&&" is a plain ampersand, "& " is not a mnemonic either, nor is a markup entity ("&gt;").
    text = re.sub(r"&[a-z]+;|&#\d+;", "", text.replace("&&", ""))
    return len(re.findall(r"&(?=\S)", text))


def flat(element):
    """An element's whole text, with the control characters lupdate writes as <byte value="xd"/>."""
    if element is None:
        return ""
    text = element.text or ""
    for child in element:
        if child.tag == "byte":
            value = child.get("value")
            text += chr(int(value[1:], 16) if value.startswith("x") else int(value))
        text += child.tail or ""
    return text


def faults_of(path):
    faults = []
    root = ET.parse(path).getroot()
    english = root.get("language", "").startswith("en")
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = flat(message.find("source"))
            translation = message.find("translation")
            numerus = message.get("numerus") == "yes"
            where = f"{path}: {name}: {source[:60]!r}"
            kind = translation.get("type")
            if kind in ("obsolete", "vanished"):
                faults.append(f"{where}: {kind}; run the update")
                continue
            if english and not numerus:
                continue
            if kind == "unfinished":
                faults.append(f"{where}: unfinished")
                continue
            forms = ([flat(f) for f in translation.iter("numerusform")] if numerus
                     else [flat(translation)])
            for text in forms:
                # A separator of blanks alone is rightly blanks alone.
                if not text.strip() and (source.strip() or not text):
                    faults.append(f"{where}: empty")
                    continue
                wanted = collections.Counter(PLACEHOLDER.findall(source))
                if collections.Counter(PLACEHOLDER.findall(text)) != wanted:
                    faults.append(f"{where}: placeholders {sorted(wanted)} not kept in {text!r}")
                if mnemonics(source) and mnemonics(text) != 1:
                    faults.append(f"{where}: needs exactly one mnemonic '&', has {text!r}")
                if collections.Counter(TAG.findall(source)) != collections.Counter(TAG.findall(text)):
                    faults.append(f"{where}: markup not kept in {text!r}")
                if source.count("\r") != text.count("\r"):
                    faults.append(f"{where}: line breaks not kept in {text!r}")
    return faults


def texts_of(path):
    root = ET.parse(path).getroot()
    return {(context.findtext("name"), flat(message.find("source")))
            for context in root.iter("context") for message in context.iter("message")}


def main():
    args = sys.argv[1:]
    template = None
    if args[:1] == ["--sources-template"]:
        template, args = args[1], args[2:]
    faults = []
    for path in args:
        faults += faults_of(path)
        if template:
            for context, source in sorted(texts_of(template) - texts_of(path)):
                faults.append(f"{path}: {context}: {source[:60]!r}: missing; run the update")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
