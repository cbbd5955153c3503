#!/usr/bin/env python3
"""Writes the tag tables of core/tokens from the tag facts (four TSV files and the character set).

    scripts/generate-tag-tables.py FACTS_DIR

FACTS_DIR holds ti68k-tags-{primary,secondary,command,sysvar}.tsv and ti68k-charset.tsv. The
output is committed; run this again only when the facts change. Forms are turned into shapes
(function, prefix, postfix, infix, plain text, or laid out by the decoder itself) and their texts
into calculator codes. Argument notations the facts mark unsure are kept as unsure rules, which
core/tokens/PlausibleReadings.h resolves.
"""

import csv
import re
import sys
from pathlib import Path

OUT = Path(__file__).resolve().parent.parent / "core" / "tokens"
TRIANGLE = "\u25b8"
UNLIMITED = 255


def read_rows(path):
    with open(path, encoding="utf-8", newline="") as f:
        return list(csv.DictReader(f, delimiter="\t", quoting=csv.QUOTE_NONE))


def charset(facts):
    codes = {}
    for row in read_rows(facts / "ti68k-charset.tsv"):
        text = "".join(chr(int(point[2:], 16)) for point in row["unicode"].split())
        codes.setdefault(text, int(row["code"]))
    return codes


def literal(text, codes):
    """A C++ string literal of the calculator codes of `text`; the conversion triangle as a macro."""
    parts, run, i = [], "", 0
    keys = sorted(codes, key=len, reverse=True)
    while i < len(text):
        if text[i] == TRIANGLE:
            parts.append('"' + run + '"')
            parts.append("QARMEL_CONVERSION_TRIANGLE")
            run, i = "", i + 1
            continue
        for key in keys:
            if text.startswith(key, i):
                code = codes[key]
                break
        else:
            sys.exit(f"no calculator code for {text[i]!r} in {text!r}")
        if 32 <= code < 127 and chr(code) not in '"\\':
            run += chr(code)
        else:
            # Close the literal after an escape so a following hex digit is not taken into it.
            parts.append('"' + run + f'\\x{code:02X}"')
            run = ""
        i += len(key)
    parts.append('"' + run + '"')
    joined = " ".join(p for p in parts if p != '""')
    return joined or '""'


def arity(args):
    """(rule, least, most) of an args column; None for data the decoder reads itself."""
    if args == "":
        return ("Fixed", 0, 0)
    if re.fullmatch(r"\d+", args):
        return ("Fixed", int(args), int(args))
    m = re.fullmatch(r"tail (\d+)(?:-(\d+|\*))?", args)
    if m:
        most = m.group(2) or m.group(1)
        return ("Tail", int(m.group(1)), UNLIMITED if most == "*" else int(most))
    m = re.fullmatch(r"tail\? (\d+)-(\d+)", args)
    if m:
        return ("UnsureTail", int(m.group(1)), int(m.group(2)))
    m = re.fullmatch(r"(\d+) \(tail\?\)", args)
    if m:
        return ("UnsureCount", int(m.group(1)), int(m.group(1)))
    m = re.fullmatch(r"(\d+)-(\d+)\?", args)
    if m:
        return ("UnsureCount", int(m.group(1)), int(m.group(2)))
    return None


GENERIC_KINDS = {"function", "prefix-op", "postfix-op", "infix-op", "internal", "variable", "constant"}


def expression_shape(row):
    """(shape, text, first-below-is-left, separator) of a primary or secondary row."""
    kind, form, args = row["kind"], row["form"], row["args"]
    if kind in ("var-type", "structure") or (kind == "internal" and (args == "" or (form == "" and args != "0"))):
        return ("NotInExpressions", "", False, ",")
    if kind not in GENERIC_KINDS or arity(args) is None:
        return ("Special", form, False, ",")
    if args == "0":
        return ("Text", form, False, ",")
    m = re.fullmatch(r"([^()]*)\((.*)\)", form)
    if m and m.group(1) and "a1" not in m.group(1):
        return ("Function", m.group(1), False, ";" if "a1;a2" in m.group(2) else ",")
    m = re.fullmatch(r"a([12])(.+?)a([12])", form)
    if m:
        return ("Infix", m.group(2), m.group(1) == "1", ",")
    m = re.fullmatch(r"(.+?)a1", form)
    if m and "a" not in m.group(1).replace("not", ""):
        return ("Prefix", m.group(1), False, ",")
    m = re.fullmatch(r"a1(.+)", form)
    if m and "a2" not in m.group(1) and "[" not in m.group(1):
        return ("Postfix", m.group(1), False, ",")
    return ("Special", form, False, ",")


def expression_rows(facts, name, codes):
    lines = []
    for row in read_rows(facts / name):
        shape, text, left, separator = expression_shape(row)
        rule, least, most = arity(row["args"]) or ("Fixed", 0, 0)
        level = int(row["eos_level"]) if row["eos_level"] else 0
        lines.append(
            f"    {{{row['code']}, {literal(text, codes)}, TagShape::{shape}, "
            f"{{ArgumentRule::{rule}, {least}, {most}}}, {level}, {'true' if left else 'false'}, '{separator}'}},"
        )
    return lines


def command_rows(facts, codes):
    lines = []
    for row in read_rows(facts / "ti68k-tags-command.tsv"):
        form = row["form"]
        name = form.split(" ")[0] if form else ""
        # Real calculator files settle what the facts leave open: ElseIf's one tag is the whole
        # "ElseIf c Then" line, with no Then tag after it.
        suffix = " Then" if form.endswith(" Then") or name == "ElseIf" else ""
        separator = "=" if "a1=a2" in form else ","
        rule, least, most = arity(row["args"]) or ("Fixed", 0, 0)
        shift = {"": "0", "2": "2", "?": "kDisputedDisplacement"}[row["displacement_bytes"]]
        lines.append(
            f"    {{{row['code']}, {literal(name, codes)}, {literal(suffix, codes)}, '{separator}', "
            f"{{ArgumentRule::{rule}, {least}, {most}}}, {shift}}},"
        )
    return lines


def sysvar_rows(facts, codes):
    return [f"    {{{row['code']}, {literal(row['name'], codes)}}},"
            for row in read_rows(facts / "ti68k-tags-sysvar.tsv")]


HEADER = """// Generated by scripts/generate-tag-tables.py from the calculator's tag facts ({source}).
// Edit the script or the facts, not this file.

#include "core/tokens/PlausibleReadings.h"
#include "core/tokens/TagTables.h"

namespace qarmel {{
namespace {{

constexpr {type} {array}[] = {{
{rows}
}};

}} // namespace

constinit const TagIndex<{type}> {array}ByCode = indexByCode({array});

std::span<const {type}> {function}()
{{
    return {array};
}}

}} // namespace qarmel
"""


def write(file, source, type_, array, function, rows):
    (OUT / file).write_text(HEADER.format(source=source, type=type_, array=array, function=function,
                                          rows="\n".join(rows)), encoding="utf-8")


def main():
    facts = Path(sys.argv[1])
    codes = charset(facts)
    write("PrimaryTags.cpp", "ti68k-tags-primary.tsv", "ExpressionTag", "kPrimaryTags", "primaryTags",
          expression_rows(facts, "ti68k-tags-primary.tsv", codes))
    write("SecondaryTags.cpp", "ti68k-tags-secondary.tsv", "ExpressionTag", "kSecondaryTags", "secondaryTags",
          expression_rows(facts, "ti68k-tags-secondary.tsv", codes))
    write("CommandTags.cpp", "ti68k-tags-command.tsv", "CommandTag", "kCommandTags", "commandTags",
          command_rows(facts, codes))
    write("SystemVariableTags.cpp", "ti68k-tags-sysvar.tsv", "SystemVariableTag", "kSystemVariableTags",
          "systemVariableTags", sysvar_rows(facts, codes))


if __name__ == "__main__":
    main()
