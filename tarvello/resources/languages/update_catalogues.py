#!/usr/bin/env python3
"""Brings the QML entries of the seven catalogues in line with Translations.qml.

Run by hand after changing the declarations in tarvello/qml/Common/Translations.qml:

    python3 tarvello/resources/languages/update_catalogues.py

Entries of ids that Translations.qml does not declare (the core's messages) are kept byte for
byte, first and in their order. The QML entries follow in declaration order, so every catalogue
reads in the same order as the declarations. en_US gets the English texts as finished
translations. The other languages keep their finished translations while the English text stays
the same; new entries, and entries whose English text changed, become type="unfinished" (lrelease
still compiles those, so users see the English text until a translator finishes them).
"""

import re
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
DECLARATIONS = HERE.parent.parent / "qml" / "Common" / "Translations.qml"
LANGUAGES = ["pl_PL", "en_US", "fr_FR", "es_ES", "it_IT", "de_DE", "ru_RU"]
ENGLISH = "en_US"

DECLARATION = re.compile(
    r'^\s*//% "((?:[^"\\]|\\.)*)"\s*\n'
    r'\s*readonly property string \w+: QT_TRID_NOOP\("([A-Z0-9]+(?:_[A-Z0-9]+)*)"\)',
    re.MULTILINE)
MESSAGE = re.compile(r'    <message id="([A-Z0-9_]+)">\n.*?    </message>\n', re.DOTALL)
SOURCE = re.compile(r'<source>(.*?)</source>', re.DOTALL)
TRANSLATION = re.compile(r'<translation( type="[a-z]+")?>(.*?)</translation>', re.DOTALL)
HEADER = '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' \
         '<TS version="2.1" language="{0}" sourcelanguage="en_US">\n<context>\n    <name></name>\n'
FOOTER = '</context>\n</TS>\n'


def unescape_c(text):
    return re.sub(r'\\(.)', lambda m: {"n": "\n", "t": "\t"}.get(m.group(1), m.group(1)), text)


def escape_xml(text):
    return (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace('"', "&quot;").replace("'", "&apos;"))


def read_declarations():
    text = DECLARATIONS.read_text(encoding="utf-8")
    entries = [(msg_id, escape_xml(unescape_c(english)))
               for english, msg_id in DECLARATION.findall(text)]
    # Every declaration must carry its English text, or it would silently miss the catalogues.
    declared = len(re.findall(r"QT_TRID_NOOP\(", text))
    if declared != len(entries):
        sys.exit(f"{DECLARATIONS}: {declared - len(entries)} declarations lack a //% text")
    ids = [msg_id for msg_id, _ in entries]
    if len(set(ids)) != len(ids):
        sys.exit(f"{DECLARATIONS}: an id is declared twice")
    return entries


def entry(msg_id, source, translation, finished):
    kind = "" if finished else ' type="unfinished"'
    return (f'    <message id="{msg_id}">\n        <source>{source}</source>\n'
            f'        <translation{kind}>{translation}</translation>\n    </message>\n')


def update(language, declarations):
    path = HERE / f"{language}.ts"
    old = {}
    kept = []
    qml_ids = {msg_id for msg_id, _ in declarations}
    for match in MESSAGE.finditer(path.read_text(encoding="utf-8")):
        msg_id = match.group(1)
        if msg_id in qml_ids:
            old[msg_id] = match.group(0)
        else:
            kept.append(match.group(0))

    parts = [HEADER.format(language)] + kept
    for msg_id, english in declarations:
        if language == ENGLISH:
            parts.append(entry(msg_id, english, english, True))
            continue
        translation, finished = english, False
        block = old.get(msg_id)
        if block:
            source = SOURCE.search(block).group(1)
            kind, previous = TRANSLATION.search(block).groups()
            # An English stand-in follows the English text; a real translation is kept for review.
            if previous and previous != source:
                translation, finished = previous, source == english and not kind
            elif previous and not kind:
                translation, finished = previous, source == english
        parts.append(entry(msg_id, english, translation, finished))
    parts.append(FOOTER)
    path.write_text("".join(parts), encoding="utf-8")


def main():
    declarations = read_declarations()
    for language in LANGUAGES:
        update(language, declarations)


if __name__ == "__main__":
    main()
