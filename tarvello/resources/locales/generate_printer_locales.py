#!/usr/bin/env python3
"""Writes Halvar_Merrin.txt, the locale list of the Halvar and Merrin printers.

The names come from Qt's own locale data (QLocale), read through a tiny Qt program that
this script compiles. The printers list languages in the order of Qt 5's
QLocale::Language enumeration, which Qt 6 no longer keeps, and offer only some
territories per language; that order, those limits and the choices below are written out
here, so the output does not change while Qt's data stays the same.

Usage: generate_printer_locales.py [output]   (needs g++, pkg-config and Qt 6 Core)
"""

import os
import subprocess
import sys
import tempfile

DUMPER = r'''
#include <QLocale>
#include <QTextStream>
int main()
{
    QTextStream out(stdout);
    const auto all = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript,
                                              QLocale::AnyTerritory);
    for (const QLocale &l : all) {
        if (l.language() == QLocale::C)
            continue;
        out << l.name() << '|' << QLocale::languageToString(l.language()) << '|'
            << l.nativeLanguageName() << '|' << QLocale::territoryToString(l.territory())
            << '|' << l.nativeTerritoryName() << '\n';
    }
}
'''

# Language parts in the order of Qt 5's QLocale::Language; languages Qt 6 has no data
# for are skipped.
LANGUAGE_ORDER = """
om aa af sq am ar hy as ay az ba eu bn dz bh bi br bg my be km ca zh co hr cs da nl en
eo et fo fj fi fr fy gd gl ka de el kl gn gu ha he hi hu is id ia ie iu ik ga it ja jv
kn ks kk rw ky ko ku rn lo la lv ln lt mk mg ms ml mt mi mr mh mn na ne nb oc or ps fa
pl pt pa qu rm ro ru sm sg sa sr os st tn sn sd si ss sk sl so es su sw sv sc tg ta tt
te th bo ti to ts tr tk ty ug uk ur uz vi vo cy wo xh yi yo za zu nn bs dv gv kw ak kok
gaa ig kam syr byn gez kfo sid cch tig kaj fur ve ee wal haw kcg ny fil gsw ii kpe nds
nr nso se trv guz dav ff ki saq seh nd rof shi kab nyn bez vun bm ebu chr mfe
""".split()

BLOCKS = 148

# Most territories a language keeps; the rest of Qt's list for it is dropped.
DEFAULT_LIMIT = 2
LIMITS = {"es": 21, "en": 6, "ar": 6, "fr": 6, "pt": 6, "de": 5, "ru": 3, "sr": 6,
          "zh": 6, "it": 3, "nl": 3, "sw": 3, "ms": 3, "uz": 3, "ha": 3, "az": 3}

# Languages Qt has data for that the printers do not offer.
EXCLUDED = {"gv", "kw", "gsw", "ii", "nds"}

# Writing-system variants offered twice under one code; other repeated codes keep their
# first record.
DOUBLE_CODES = {"az_AZ", "zh_HK", "ha_NG", "iu_CA", "ms_MY", "sr_RS", "sr_ME", "uz_UZ",
                "bs_BA"}


def qt_locales():
    with tempfile.TemporaryDirectory() as folder:
        source = os.path.join(folder, "dump.cpp")
        program = os.path.join(folder, "dump")
        with open(source, "w", encoding="utf-8") as f:
            f.write(DUMPER)
        flags = subprocess.check_output(["pkg-config", "--cflags", "--libs", "Qt6Core"],
                                        text=True).split()
        subprocess.check_call(["g++", "-std=c++17", "-fPIC", source, "-o", program] + flags)
        text = subprocess.check_output([program], text=True, encoding="utf-8")
    return [line.split("|") for line in text.splitlines()]


def main():
    output = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "Halvar_Merrin.txt")

    by_language = {}
    for code, language, native_language, territory, native_territory in qt_locales():
        by_language.setdefault(code.split("_")[0], []).append(
            [code, language, native_language, territory.replace(" ", ""), native_territory])

    records = []
    blocks = 0
    for part in LANGUAGE_ORDER:
        if blocks == BLOCKS:
            break
        if part not in by_language or part in EXCLUDED:
            continue
        seen = set()
        kept = []
        for record in by_language[part]:
            code = record[0]
            # Region groups such as "es_419" are not territories of the printers.
            if not code[-2:].isalpha():
                continue
            if code in seen and code not in DOUBLE_CODES:
                continue
            seen.add(code)
            kept.append(record)
        kept = kept[:LIMITS.get(part, DEFAULT_LIMIT)]
        if kept:
            records.extend(kept)
            blocks += 1

    with open(output, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join("|".join(record) for record in records))


if __name__ == "__main__":
    main()
