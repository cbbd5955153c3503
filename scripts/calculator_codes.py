# SPDX-License-Identifier: GPL-3.0-or-later
"""The character set (data/charset.tsv) as every table generator reads it.

One table feeds every mapping: `CharacterSet.codes` turns a name or form from the data files into
calculator codes (longest match over the `unicode` column), and `lookalikes` gives the one
character the editor draws for each code.
"""

import csv
import sys


def read_rows(path):
    """The rows of a tab-separated data file with a header row and no quoting."""
    with open(path, encoding="utf-8", newline="") as f:
        return list(csv.DictReader(f, delimiter="\t", quoting=csv.QUOTE_NONE))


def text_of(points):
    """The text of a column such as `U+0078 U+0305`."""
    return "".join(chr(int(point[2:], 16)) for point in points.split())


class CharacterSet:
    def __init__(self, path):
        self.rows = read_rows(path)
        if [int(row["code"]) for row in self.rows] != list(range(256)):
            sys.exit(f"{path}: expected the codes 0 to 255 in order")
        self._code_of = {}
        for row in self.rows:
            self._code_of.setdefault(text_of(row["unicode"]), int(row["code"]))
        self._longest = max(len(text) for text in self._code_of)

    def codes(self, text):
        """The calculator codes of `text`, each taken as the longest piece the table knows."""
        result, i = [], 0
        while i < len(text):
            for width in range(min(self._longest, len(text) - i), 0, -1):
                code = self._code_of.get(text[i:i + width])
                if code is not None:
                    result.append(code)
                    i += width
                    break
            else:
                sys.exit(f"no calculator code for {text[i]!r} in {text!r}")
        return result

    def lookalikes(self):
        """(look-alike, name) of every code in order; each look-alike is one UTF-16 unit and no two
        codes share one, so that the text on screen maps back to the codes one to one."""
        result = [(text_of(row["lookalike"]), row["name"]) for row in self.rows]
        glyphs = [glyph for glyph, _ in result]
        if any(len(glyph) != 1 or ord(glyph) > 0xFFFF for glyph in glyphs):
            sys.exit("every look-alike must be one character of the Basic Multilingual Plane")
        if len(set(glyphs)) != len(glyphs):
            sys.exit("two codes share a look-alike")
        return result


def literal(codes, macros=None):
    """A C++ string literal of `codes`; a code named in `macros` is written as that macro."""
    macros = macros or {}
    parts, run = [], ""
    for code in codes:
        if code in macros:
            parts += ['"' + run + '"', macros[code]]
            run = ""
        elif 32 <= code < 127 and chr(code) not in '"\\':
            run += chr(code)
        else:
            # Close the literal after an escape so that a following hex digit is not taken into it.
            parts.append('"' + run + f'\\x{code:02X}"')
            run = ""
    parts.append('"' + run + '"')
    return " ".join(part for part in parts if part != '""') or '""'

