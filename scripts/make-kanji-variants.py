#!/usr/bin/env python3
"""Writes suggest/kanji_variants.inc: old and variant forms of kanji (髙, 﨑, 邊, 齋, 澤)
with the standard form a Japanese dictionary holds (高, 崎, 辺, 斎, 沢).

How standard a form is: a kanji KANJIDIC gives a school grade (the jouyou and
jinmeiyou kanji) most, but not the old forms of jouyou kanji kept for names (its
grade 10: 國, 櫻, 廣, which fold to 国, 桜, 広), then those, then one of JIS X 0208
(it has a Shift_JIS code), then any other. A form is folded to a linked form more standard than itself. The links come
from KANJIDIC's JIS cross-references (its XJ fields; Debian's kanjidic) and from
Unicode's Unihan database (Z- and compatibility variants; semantic variants only to
a graded kanji; the old forms allowed in names with their everyday forms; Debian's
unicode-data). Where a form has several, the most standard and then the most frequent
is taken.

Run by hand when either source changes:
    scripts/make-kanji-variants.py > suggest/kanji_variants.inc
"""
import bz2
import re
import sys

UNIHAN = "/usr/share/unicode/Unihan_Variants.txt.bz2"
UNIHAN_IRG = "/usr/share/unicode/Unihan_IRGSources.txt.bz2"
UNIHAN_OTHER = "/usr/share/unicode/Unihan_OtherMappings.txt.bz2"
KANJIDIC = "/usr/share/edict/kanjidic"


def standard(ch):
    try:
        ch.encode("shift_jis")
        return True
    except UnicodeEncodeError:
        return False


def is_kanji(cp):
    return 0x3400 <= cp <= 0x9FFF or 0xF900 <= cp <= 0xFAFF or 0x20000 <= cp <= 0x3FFFF


def main():
    frequency = {}
    graded = set()
    old_forms = set()  # grade 10: jinmeiyou kanji that are old forms of jouyou ones
    pairs = []  # (a, b, only_to_graded)
    with open(KANJIDIC, "rb") as raw:
        for line in raw.read().decode("euc_jp", "replace").splitlines():
            if line.startswith("#"):
                continue
            fields_of = line.split(" ")
            kanji = fields_of[0]
            for field in fields_of[1:]:
                if field.startswith("F") and field[1:].isdigit():
                    frequency[kanji] = int(field[1:])
                if field.startswith("G") and field[1:].isdigit():
                    (old_forms if field == "G10" else graded).add(kanji)
                if field.startswith("XJ0") or field.startswith("XJ1"):
                    code = field[3:]
                    try:
                        row, cell = int(code[:2], 16), int(code[2:], 16)
                        euc = bytes([row | 0x80, cell | 0x80])
                        if field.startswith("XJ1"):
                            euc = b"\x8f" + euc
                        pairs.append((euc.decode("euc_jp"), kanji, False))
                    except (ValueError, UnicodeDecodeError):
                        pass

    for path in (UNIHAN, UNIHAN_IRG):
        for line in bz2.open(path, "rt", encoding="utf-8"):
            parts = line.rstrip("\n").split("\t")
            if len(parts) != 3 or parts[1] not in (
                    "kSemanticVariant", "kZVariant", "kCompatibilityVariant"):
                continue
            source = chr(int(parts[0][2:], 16))
            for target in re.findall(r"U\+([0-9A-F]+)", parts[2]):
                pairs.append((source, chr(int(target, 16)), parts[1] == "kSemanticVariant"))

    # The old forms the law allows in names, each with its everyday form (德 徳, 增 増,
    # 瀨 瀬): Unihan's kJinmeiyoKanji, "2010:U+5FB3".
    for line in bz2.open(UNIHAN_OTHER, "rt", encoding="utf-8"):
        parts = line.rstrip("\n").split("\t")
        if len(parts) == 3 and parts[1] in ("kJinmeiyoKanji", "kJoyoKanji"):
            for target in re.findall(r":U\+([0-9A-F]+)", parts[2]):
                pairs.append((chr(int(parts[0][2:], 16)), chr(int(target, 16)), False))

    def rank(ch):
        return 0 if ch in graded else 1 if ch in old_forms else 2 if standard(ch) else 3

    links = {}  # a form -> the more standard forms it is linked to
    for a, b, only_to_graded in pairs:
        for x, y in ((a, b), (b, a)):
            if not (is_kanji(ord(x)) and is_kanji(ord(y))) or rank(y) >= rank(x):
                continue
            if only_to_graded and rank(y) > 1:
                continue
            links.setdefault(x, set()).add(y)

    print("// Made by scripts/make-kanji-variants.py from Unicode's Unihan database and")
    print("// KANJIDIC (EDRDG, CC BY-SA): a variant form, its standard form.")
    choices = {variant: min(forms, key=lambda y: (rank(y), frequency.get(y, 10**6), ord(y)))
               for variant, forms in links.items()}
    for variant in sorted(choices, key=ord):
        # To the most standard form at once: 从 to 從 to 従 is 从 to 従.
        choice = choices[variant]
        while choice in choices:
            choice = choices[choice]
        print("{0x%X, 0x%X},  // %s %s" % (ord(variant), ord(choice), variant, choice))


if __name__ == "__main__":
    main()
