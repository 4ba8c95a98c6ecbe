#!/usr/bin/env python3
"""Every caption and text that Qorvex can show in a message box must be
explained in the Japanese guide.

The texts are read from the one home of the program's messages,
support/messages.cpp: every string literal there, adjacent literals joined;
and from the switch table of app/command_line.cpp, whose rows hold why a
switch's value is refused: every literal of its rows, and of the named texts
they use.
A text composed of fixed and variable parts marks where a part goes with %1
or %2; it needs only its fixed parts, and a line break inside a text splits
it too. So that no message escapes the table, no other source may call the
port's showMessage or MessageBoxA itself (the Windows port, which makes the
box, aside), nor hand a string literal to the table's showMessage.

Usage: guide_messages.py SOURCE_ROOT GUIDE [MINIMUM]
"""

import os
import re
import sys

MESSAGES_SOURCE = os.path.join("support", "messages.cpp")
SWITCHES_SOURCE = os.path.join("app", "command_line.cpp")
SWITCH_TABLE = "switchDefinitions"
SOURCE_FOLDERS = ("support", "staging", "app", "panes")
# The sources that may call a message box themselves: the table, and the
# Windows port that turns a row into MessageBoxA.
BOX_MAKERS = (MESSAGES_SOURCE, os.path.join("app", "port_win32.cpp"))
# Fewer than this many texts means the collection has lost track of the code.
DEFAULT_MINIMUM = 60
# Where a part of a composed text goes, and line breaks.
SPLIT = re.compile(r"%[0-9]|[\r\n]+")

TOKEN = re.compile(
    r"""
    (?P<comment>//[^\n]*|/\*.*?\*/)
  | (?P<define>^[ \t]*\#[ \t]*define[ \t]+(?P<define_name>\w+)[ \t]+(?P<define_value>"(?:\\.|[^"\\\n])*"))
  | (?P<directive>^[ \t]*\#(?:\\\n|[^\n])*)
  | (?P<string>(?:u8|u|U|L)?"(?:\\.|[^"\\\n])*")
  | (?P<char>'(?:\\.|[^'\\\n])+')
  | (?P<name>[A-Za-z_]\w*)
  | (?P<number>\d[\w.]*)
  | (?P<scope>::)
  | (?P<arrow>->)
  | (?P<punct>[^\s\w])
    """,
    re.VERBOSE | re.DOTALL | re.MULTILINE,
)

# The types a text is held in: only a name declared with one of them is
# followed back to where its text is built.
TEXT_TYPES = ("Text", "char", "string")

ESCAPES = {"n": "\n", "r": "\r", "t": "\t", "\\": "\\", '"': '"', "'": "'", "0": "\0"}


def decode_literal(literal):
    body = literal[literal.index('"') + 1 : -1]
    return re.sub(r"\\(.)", lambda m: ESCAPES.get(m.group(1), m.group(1)), body)


class Token:
    def __init__(self, kind, value):
        self.kind = kind
        self.value = value


def tokenize(source):
    """Tokens of a C++ source; adjacent string literals become one."""
    tokens = []
    defines = {}
    for match in TOKEN.finditer(source):
        kind = match.lastgroup
        if kind in ("comment", "directive", "char"):
            continue
        if match.group("define"):
            defines[match.group("define_name")] = [decode_literal(match.group("define_value"))]
            continue
        kind = next(k for k in ("string", "name", "number", "scope", "arrow", "punct") if match.group(k))
        value = match.group(kind)
        if kind == "string":
            value = decode_literal(value)
            if tokens and tokens[-1].kind == "string":
                tokens[-1].value += value
                continue
        tokens.append(Token(kind, value))
    return tokens, defines


def read_source(root, relative):
    with open(os.path.join(root, relative), encoding="utf-8") as file:
        return tokenize(file.read())[0]


def switch_table_texts(root):
    """The texts of the switch table's rows: their literals, and the named
    texts ("const char* const name = "...";") they use."""
    if not os.path.exists(os.path.join(root, SWITCHES_SOURCE)):
        return []
    tokens = read_source(root, SWITCHES_SOURCE)
    named = {}
    for index in range(len(tokens) - 2):
        if tokens[index].kind == "name" and tokens[index + 1].value == "=" and tokens[index + 2].kind == "string":
            named[tokens[index].value] = tokens[index + 2].value
    texts = []
    for index in range(len(tokens) - 1):
        if tokens[index].value != SWITCH_TABLE or tokens[index + 1].value != "[":
            continue
        start = next(i for i in range(index, len(tokens)) if tokens[i].value == "{")
        depth = 0
        for token in tokens[start:]:
            if token.value == "{":
                depth += 1
            elif token.value == "}":
                depth -= 1
                if depth == 0:
                    break
            elif token.kind == "string":
                texts.append(token.value)
            elif token.kind == "name" and token.value in named:
                texts.append(named[token.value])
        break
    return texts


def collect_messages(root):
    """The fixed parts of every text of the messages table and of the
    switches' refusals."""
    texts = [token.value for token in read_source(root, MESSAGES_SOURCE) if token.kind == "string"]
    messages = set()
    for text in texts + switch_table_texts(root):
        for part in SPLIT.split(text):
            if part.strip(" \t"):
                messages.add(part)
    return messages


def stray_messages(root):
    """Where a source other than the table shows a message box of its own or
    gives the table a text: "path: what" for each."""
    strays = []
    for folder in SOURCE_FOLDERS:
        for directory, _, files in os.walk(os.path.join(root, folder)):
            for name in sorted(files):
                if not name.endswith((".cpp", ".h")):
                    continue
                relative = os.path.relpath(os.path.join(directory, name), root)
                tokens = read_source(root, relative)
                for index in range(len(tokens) - 1):
                    token = tokens[index]
                    if token.kind != "name" or tokens[index + 1].value != "(":
                        continue
                    before = tokens[index - 1] if index > 0 else None
                    method = before is not None and (before.value == "." or before.kind == "arrow")
                    makes_box = token.value == "MessageBoxA" or (token.value == "showMessage" and method)
                    if makes_box and relative not in BOX_MAKERS:
                        strays.append(f"{relative}: calls {token.value} itself")
                    if relative != MESSAGES_SOURCE and token.value == "showMessage" and not method:
                        depth = 0
                        for inner in tokens[index + 1 :]:
                            if inner.value == "(":
                                depth += 1
                            elif inner.value == ")":
                                depth -= 1
                                if depth == 0:
                                    break
                            elif inner.kind == "string":
                                strays.append(f"{relative}: gives showMessage the text {inner.value!r}")
    return strays


def main(arguments):
    if len(arguments) not in (2, 3):
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    root, guide_path = arguments[0], arguments[1]
    minimum = int(arguments[2]) if len(arguments) == 3 else DEFAULT_MINIMUM
    with open(guide_path, encoding="utf-8") as file:
        guide = file.read()
    strays = stray_messages(root)
    for stray in strays:
        print(f"a message outside {MESSAGES_SOURCE}: {stray}", file=sys.stderr)
    if strays:
        return 1
    messages = collect_messages(root)
    if len(messages) < minimum:
        print(
            f"only {len(messages)} message texts found in the sources (at least {minimum} expected): "
            "the collection no longer sees how the code shows its messages",
            file=sys.stderr,
        )
        for text in sorted(messages):
            print(f"  found: {text!r}", file=sys.stderr)
        return 1
    missing = sorted(text for text in messages if text not in guide)
    for text in missing:
        print(f"not in {os.path.basename(guide_path)}: \u300c{text}\u300d ({text!r})", file=sys.stderr)
    if missing:
        print(f"{len(missing)} of {len(messages)} message texts are missing from the guide", file=sys.stderr)
        return 1
    print(f"all {len(messages)} message texts and captions are in {os.path.basename(guide_path)}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
