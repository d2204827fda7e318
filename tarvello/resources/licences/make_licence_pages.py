#!/usr/bin/env python3
"""Writes the licence pages of the about dialog from the texts Debian installs.

The pages are committed, so the build needs neither this script nor the Debian files; run it
again (from any folder) when a component's licence changes.
"""

import html
from pathlib import Path

COMMON = Path("/usr/share/common-licenses")
DOC = Path("/usr/share/doc")
HERE = Path(__file__).resolve().parent


def read(path):
    return path.read_text(encoding="utf-8")


def without_packaging_comment(text):
    """A copyright file without its "Comment:" field, for packages whose comment is packaging history."""
    lines = text.splitlines(keepends=True)
    kept, skipping = [], False
    for line in lines:
        if line.startswith("Comment:"):
            skipping = True
            continue
        if skipping and line.startswith(" "):
            continue
        skipping = False
        kept.append(line)
    return "".join(kept)


def copyright_file(package, keep_comment=True):
    text = read(DOC / package / "copyright")
    return text if keep_comment else without_packaging_comment(text)


def debian_stanza(path, licence):
    """The text of a stand-alone "License:" paragraph of a machine-readable copyright file."""
    lines = read(path).splitlines()
    # "License:" lines inside "Files:" paragraphs only name the licence; the text follows once.
    start = next(i + 1 for i, line in enumerate(lines[:-1])
                 if line == f"License: {licence}" and lines[i + 1].startswith(" "))
    text = []
    for line in lines[start:]:
        if not line.startswith(" "):
            break
        text.append("" if line.strip() == "." else line[1:])
    return "\n".join(text) + "\n"


def page(title, sections):
    body = "".join(
        (f"<h3>{html.escape(heading)}</h3>\n" if heading else "")
        + f"<pre>{html.escape(text)}</pre>\n"
        for heading, text in sections)
    return ("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n"
            f"<title>{html.escape(title)}</title>\n</head>\n<body>\n"
            f"<h2>{html.escape(title)}</h2>\n{body}</body>\n</html>\n")


PAGES = {
    "LGPL_V3.html": ("GNU Lesser General Public License, version 3", [
        (None, read(COMMON / "LGPL-3")),
        # The LGPL adds its permissions to the GPL, so both texts belong together.
        ("GNU General Public License, version 3", read(COMMON / "GPL-3")),
    ]),
    "libarchive.html": ("libarchive License", [(None, copyright_file("libarchive13"))]),
    # zint's comment carries the terms of the code taken from BSI, so it stays.
    "zint.html": ("zint License", [(None, copyright_file("libzint2.11"))]),
    "libpng.html": ("libpng License", [(None, copyright_file("libpng16-16"))]),
    "zlib.html": ("zlib License", [(None, copyright_file("zlib1g", keep_comment=False))]),
    "APACHE_2.0.html": ("Apache License, version 2.0", [(None, read(COMMON / "Apache-2.0"))]),
    "php.html": ("PHP License, version 3.01", [
        (None, debian_stanza(DOC / "php8.2-common/copyright", "PHP-3.01"))]),
    # The built-in outline fonts, one page per Debian source package they come from.
    "DejaVu.html": ("DejaVu Fonts License", [(None, copyright_file("fonts-dejavu-core"))]),
    "Liberation.html": ("Liberation Fonts License", [(None, copyright_file("fonts-liberation2"))]),
    # Noto Sans, Noto Serif, Noto Mono and the Croscore fonts Arimo, Cousine and Tinos.
    "Noto.html": ("Noto and Croscore Fonts License", [(None, copyright_file("fonts-noto-core"))]),
    "FreeFont.html": ("GNU FreeFont License", [(None, copyright_file("fonts-freefont-ttf"))]),
    "GoFonts.html": ("Go Fonts License", [(None, copyright_file("fonts-go"))]),
    "Hack.html": ("Hack License", [(None, copyright_file("fonts-hack"))]),
    "Crosextra.html": ("Carlito and Caladea Fonts License", [
        ("Carlito", copyright_file("fonts-crosextra-carlito")),
        ("Caladea", copyright_file("fonts-crosextra-caladea")),
    ]),
}

for name, (title, sections) in PAGES.items():
    (HERE / name).write_text(page(title, sections), encoding="utf-8")
