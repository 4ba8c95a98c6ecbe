#!/usr/bin/env python3
"""Every caption and text that Qorvex can show in a message box must be
explained in the Japanese guide.

The texts are read from the sources: the arguments of every call to the
port's showMessage, to MessageBoxA, and to any function of ours that passes
its arguments on to one of them (a "warn" or "refuse" helper). An argument
counts with its string literals, the named constants it uses (a constant
text or a table of texts), and the literals of a small function of ours that
composes it (such as the sizes text). A text composed of fixed and variable
parts needs only its fixed parts; a line break inside a text splits it.

Usage: guide_messages.py SOURCE_ROOT GUIDE [MINIMUM]
"""

import os
import re
import sys

MESSAGE_CALLS = ("showMessage", "MessageBoxA")
SOURCE_FOLDERS = ("support", "staging", "app", "panes")
# The text operations join and convert; they carry no message text of their own.
TEXT_OPERATION_FOLDERS = ("support",)
# Fewer than this many texts means the collection has lost track of the code.
DEFAULT_MINIMUM = 24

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


CLOSING = {"(": ")", "[": "]", "{": "}"}


def matching(tokens, start):
    """Index of the bracket that closes tokens[start]."""
    opening = tokens[start].value
    closing = CLOSING[opening]
    depth = 0
    for index in range(start, len(tokens)):
        value = tokens[index].value if tokens[index].kind == "punct" else None
        if value == opening:
            depth += 1
        elif value == closing:
            depth -= 1
            if depth == 0:
                return index
    return len(tokens) - 1


def is_punct(token, value):
    return token.kind == "punct" and token.value == value


class Source:
    def __init__(self, path, text, text_operations):
        self.path = path
        self.tokens, self.defines = tokenize(text)
        self.text_operations = text_operations


def constants_of(source):
    """Named constants with string literals in their initialisers:
    `const char* const name = "..."`, `const Text name = ...`,
    `const Row table[] = {...}`, `#define NAME "..."`."""
    constants = dict(source.defines)
    tokens = source.tokens
    statement_start = 0
    index = 0
    while index < len(tokens):
        token = tokens[index]
        if is_punct(token, ";") or is_punct(token, "{") or is_punct(token, "}"):
            statement_start = index + 1
        elif token.kind == "name" and index + 1 < len(tokens):
            declared_const = any(
                t.kind == "name" and t.value in ("const", "constexpr") for t in tokens[statement_start:index]
            )
            after = index + 1
            if is_punct(tokens[after], "["):
                after = matching(tokens, after) + 1
            if declared_const and after < len(tokens) and (
                is_punct(tokens[after], "=") or is_punct(tokens[after], "{")
            ):
                start = after + 1 if is_punct(tokens[after], "=") else after
                end = start
                while end < len(tokens) and not is_punct(tokens[end], ";"):
                    if tokens[end].kind == "punct" and tokens[end].value in CLOSING:
                        end = matching(tokens, end)
                    end += 1
                texts = [t.value for t in tokens[start:end] if t.kind == "string"]
                if texts:
                    constants.setdefault(token.value, []).extend(texts)
                statement_start = end + 1
                index = end + 1
                continue
        index += 1
    return constants


def functions_of(source):
    """Function definitions: name -> list of (first, last) token ranges of their bodies."""
    functions = {}
    tokens = source.tokens
    for index in range(len(tokens) - 1):
        token = tokens[index]
        if token.kind != "name" or not is_punct(tokens[index + 1], "("):
            continue
        after = matching(tokens, index + 1) + 1
        while after < len(tokens) and tokens[after].kind == "name" and tokens[after].value in (
            "const",
            "override",
            "noexcept",
            "final",
        ):
            after += 1
        if after < len(tokens) and is_punct(tokens[after], "{"):
            if token.value in ("if", "for", "while", "switch", "catch"):
                continue
            functions.setdefault(token.value, []).append((source, after, matching(tokens, after)))
    return functions


def calls_in(source, first, last, names):
    """(name, argument range) of calls to any of `names` between two tokens."""
    tokens = source.tokens
    for index in range(first, last):
        token = tokens[index]
        if token.kind == "name" and token.value in names and is_punct(tokens[index + 1], "("):
            closing = matching(tokens, index + 1)
            after = closing + 1
            # A definition, not a call.
            if after < len(tokens) and (is_punct(tokens[after], "{") or tokens[after].value in ("const", "override")):
                continue
            yield token.value, index + 2, closing


def collect_messages(root):
    sources = []
    for folder in SOURCE_FOLDERS:
        for directory, _, files in os.walk(os.path.join(root, folder)):
            for name in sorted(files):
                if name.endswith((".cpp", ".h")):
                    path = os.path.join(directory, name)
                    with open(path, encoding="utf-8") as file:
                        sources.append(Source(path, file.read(), folder in TEXT_OPERATION_FOLDERS))

    constants = {}
    functions = {}
    for source in sources:
        for name, texts in constants_of(source).items():
            constants.setdefault(name, []).extend(texts)
        for name, bodies in functions_of(source).items():
            functions.setdefault(name, []).extend(bodies)

    # Our own functions that end in a message box are message calls too.
    message_calls = set(MESSAGE_CALLS)
    grown = True
    while grown:
        grown = False
        for name, bodies in functions.items():
            if name in message_calls:
                continue
            if any(any(True for _ in calls_in(s, first, last, message_calls)) for s, first, last in bodies):
                message_calls.add(name)
                grown = True

    def texts_of(source, first, last, depth):
        texts = []
        tokens = source.tokens
        for index in range(first, last):
            token = tokens[index]
            if token.kind == "string":
                texts.append(token.value)
            elif token.kind == "name":
                followed_by_call = index + 1 < last + 1 and is_punct(tokens[index + 1], "(")
                if followed_by_call and depth > 0 and token.value not in message_calls:
                    for body_source, body_first, body_last in functions.get(token.value, []):
                        if not body_source.text_operations:
                            texts.extend(texts_of(body_source, body_first, body_last, depth - 1))
                elif not followed_by_call and token.value in constants:
                    texts.extend(constants[token.value])
        return texts

    messages = set()
    for source in sources:
        for _, first, last in calls_in(source, 0, len(source.tokens) - 1, message_calls):
            for text in texts_of(source, first, last, 2):
                for part in re.split(r"[\r\n]+", text):
                    if part.strip(" \t"):
                        messages.add(part)
    return messages


def main(arguments):
    if len(arguments) not in (2, 3):
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    root, guide_path = arguments[0], arguments[1]
    minimum = int(arguments[2]) if len(arguments) == 3 else DEFAULT_MINIMUM
    with open(guide_path, encoding="utf-8") as file:
        guide = file.read()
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
