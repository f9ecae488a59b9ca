# SPDX-License-Identifier: GPL-3.0-or-later
"""The desktop entry and the AppStream data in every language the game speaks: each text a menu or
a software centre shows has its own wording in each language, under the language's exact code, and
the AppStream data translate paragraph by paragraph as AppStream reads them (xml:lang on each
paragraph and list item, never on the description or a list).

    translations_test.py path/to/quilmo.desktop path/to/configured.metainfo.xml
"""

import sys
import xml.etree.ElementTree as ElementTree

# The languages the game is translated into, as the desktop entry and AppStream spell them.
LANGUAGES = ["de", "es", "fr", "it", "ja", "nl", "pl", "pt_BR", "ru", "zh_CN"]

# The desktop entry's texts. The name stays the game's own in every language; the others must
# really be translated.
DESKTOP_KEYS = {"Name": False, "GenericName": True, "Comment": True, "Keywords": True}

XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"

failures = []


def fail(message):
    failures.append(message)


def plain(text):
    """A text as AppStream shows it: whitespace collapsed."""
    return " ".join((text or "").split())


def desktop_entry(path):
    """The [Desktop Entry] group as {key: {locale or None: value}}."""
    entries = {}
    group = None
    with open(path, encoding="utf-8") as file:
        for line in file:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            if line.startswith("["):
                group = line
                continue
            if group != "[Desktop Entry]":
                continue
            key, _, value = line.partition("=")
            name, _, locale = key.partition("[")
            entries.setdefault(name, {})[locale.rstrip("]") or None] = value
    return entries


def check_desktop(path):
    entries = desktop_entry(path)
    for key, translated in DESKTOP_KEYS.items():
        values = entries.get(key, {})
        english = values.get(None)
        if not english:
            fail(f"desktop entry: no English {key}")
            continue
        for language in LANGUAGES:
            value = values.get(language)
            if not value:
                fail(f"desktop entry: no {key}[{language}]")
            elif translated and value == english:
                fail(f"desktop entry: {key}[{language}] is the English text")
            elif key == "Keywords" and (not value.endswith(";") or "" in value[:-1].split(";")):
                fail(f"desktop entry: Keywords[{language}] is not a list of words each ending in ';'")
    for key, values in entries.items():
        for locale in values:
            if locale is not None and locale not in LANGUAGES:
                fail(f"desktop entry: {key}[{locale}] is in no language the game speaks")


def check_translated(where, elements):
    """elements: the English ones and their translations, in document order. Each language has one
    translation of each English element, in the same order, and none is the English text."""
    english = [plain(e.text_content) for e in elements if e.language is None]
    if not english:
        fail(f"{where}: no English text")
    for language in LANGUAGES:
        texts = [plain(e.text_content) for e in elements if e.language == language]
        if len(texts) != len(english):
            fail(f"{where}: {len(english)} English texts, {len(texts)} in {language}")
            continue
        for number, (text, original) in enumerate(zip(texts, english), start=1):
            if not text:
                fail(f"{where}: text {number} in {language} is empty")
            elif text == original:
                fail(f"{where}: text {number} in {language} is the English text")


class Text:
    def __init__(self, element):
        self.language = element.get(XML_LANG)
        self.text_content = "".join(element.itertext())


def check_metainfo(path):
    root = ElementTree.parse(path).getroot()
    for element in root.iter():
        language = element.get(XML_LANG)
        if language is not None and language not in LANGUAGES:
            fail(f"metainfo: <{element.tag} xml:lang=\"{language}\"> is in no language the game speaks")

    check_translated("metainfo <summary>", [Text(e) for e in root.findall("summary")])

    descriptions = root.findall("description")
    if len(descriptions) != 1:
        fail(f"metainfo: {len(descriptions)} <description> elements, not one")
    for description in descriptions:
        # AppStream translates a description by its paragraphs and list items only.
        for element in [description, *description.findall("ul"), *description.findall("ol")]:
            if element.get(XML_LANG) is not None:
                fail(f"metainfo: <{element.tag}> has an xml:lang; its paragraphs or items should")
        for tag, pattern in (("<p>", "p"), ("<li>", "*/li")):
            elements = [Text(e) for e in description.findall(pattern)]
            if elements:
                check_translated(f"metainfo description {tag}", elements)

    screenshots = root.findall("screenshots/screenshot")
    for number, screenshot in enumerate(screenshots, start=1):
        check_translated(
            f"metainfo screenshot {number} <caption>",
            [Text(e) for e in screenshot.findall("caption")],
        )


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    check_desktop(sys.argv[1])
    check_metainfo(sys.argv[2])
    for message in failures:
        print(f"FAIL: {message}", file=sys.stderr)
    if failures:
        sys.exit(1)
    print(f"PASS: desktop entry and AppStream data in {len(LANGUAGES)} languages")


if __name__ == "__main__":
    main()
