#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the pseudo-translation the window tests run under: every source text of a .ts file
replaced by an accented form one third longer, so that a text left in English stands out and a
text that grows as translations do is seen to fit.

    pseudo-translate.py TEMPLATE.ts OUT.ts

Kept as they are: placeholders (%1..%99, %n, %L1), the letter after a mnemonic "&", markup
(<b>, </p>, &gt;), the contents of <tt> (file names), line breaks, and the words listed in
KEPT (names, not words).
"""

import re
import sys
import xml.etree.ElementTree as ET

ACCENTED = dict(zip(
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "àƀçđéƒĝĥíĵķĺɱñöƥɋŕšţüṽŵẋýžÀƁÇĐÉƑĜĤÍĴĶĹṀÑÖƤɊŔŠŢÜṼŴẊÝŽ"))
# Names the game keeps in every language.
KEPT = ("QUILMO", "Quilmo", "quilmo", "JPEG", "BMP", "Ctrl+N", "Ctrl+Q", "F10", "F1", "Alt",
        "Shift", "Tab", "Home", "Enter", "Escape", "Space")

TOKEN = re.compile(
    r"%L?\d+|%n"                 # placeholders
    r"|&(?:[a-z]+|#\d+);"        # markup entities
    r"|&[A-Za-z0-9]"             # a mnemonic and its letter
    r"|<tt>.*?</tt>"             # file names
    r"|\(\*\.[^)]*\)"            # file patterns
    r"|<[^>]*>"                  # markup
    r"|\b(?:" + "|".join(re.escape(k) for k in KEPT) + r")\b")


def pseudo(text):
    out = []
    pos = 0
    letters = 0
    for match in TOKEN.finditer(text):
        chunk = text[pos:match.start()]
        out.append("".join(ACCENTED.get(c, c) for c in chunk))
        letters += sum(c.isalpha() for c in chunk)
        out.append(match.group(0))
        pos = match.end()
    chunk = text[pos:]
    out.append("".join(ACCENTED.get(c, c) for c in chunk))
    letters += sum(c.isalpha() for c in chunk)
    # One third longer, as the longer translations run; a text with no words stays as it is.
    if letters == 0:
        return "".join(out)
    return "[" + "".join(out) + "~" * max(1, (letters + 2) // 3) + "]"


def main():
    source, target = sys.argv[1], sys.argv[2]
    tree = ET.parse(source)
    root = tree.getroot()
    root.set("language", "eo")
    for message in root.iter("message"):
        text = message.findtext("source") or ""
        translation = message.find("translation")
        translation.attrib.clear()
        for child in list(translation):
            translation.remove(child)
        if message.get("numerus") == "yes":
            translation.text = None
            for _ in range(2):
                form = ET.SubElement(translation, "numerusform")
                form.text = pseudo(text)
        else:
            translation.text = pseudo(text)
    tree.write(target, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    main()
