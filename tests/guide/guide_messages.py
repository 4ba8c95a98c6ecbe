#!/usr/bin/env python3
"""Every caption and text that Qorvex can show in a message box must be
explained in the Japanese guide.

The texts are read from the sources: the arguments of every call to the
port's showMessage, to MessageBoxA, and to any function of ours that passes
its arguments on to one of them (a "warn" or "refuse" helper). An argument
counts with its string literals, the named constants it uses (a constant
text or a table of texts), and the literals of a small function of ours that
composes it (such as the sizes text). A text built first and then passed is
followed to where it is built: a local variable to what its function
assigns to it, a field ("reading.text") to what any function assigns to it,
and a parameter to the arguments of the calls of its function. A text
composed of fixed and variable parts needs only its fixed parts; a line
break inside a text splits it.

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
DEFAULT_MINIMUM = 60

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


def parameter_names(tokens, opening, closing):
    """The names of the parameters declared between two brackets, in order;
    None for a parameter of a type that holds no text."""
    names = []
    piece = []
    index = opening + 1
    while index <= closing:
        token = tokens[index]
        if index == closing or is_punct(token, ","):
            before_default = []
            for part in piece:
                if is_punct(part, "="):
                    break
                before_default.append(part)
            declared = [part.value for part in before_default if part.kind == "name"]
            if declared and declared != ["void"]:
                names.append(declared[-1] if any(word in TEXT_TYPES for word in declared[:-1]) else None)
            piece = []
        elif token.kind == "punct" and token.value in CLOSING:
            end = matching(tokens, index)
            piece.extend(tokens[index : end + 1])
            index = end
        else:
            piece.append(token)
        index += 1
    return names


def function_parameters(source):
    """Function definitions: name -> list of their parameter names, one list each."""
    parameters = {}
    tokens = source.tokens
    for name, bodies in functions_of(source).items():
        for _, first, _ in bodies:
            # The body's "{" follows the ")" of the parameters, perhaps after a
            # "const" or "override".
            closing = first - 1
            while closing > 0 and not is_punct(tokens[closing], ")"):
                closing -= 1
            depth = 0
            opening = closing
            while opening > 0:
                if is_punct(tokens[opening], ")"):
                    depth += 1
                elif is_punct(tokens[opening], "("):
                    depth -= 1
                    if depth == 0:
                        break
                opening -= 1
            parameters.setdefault(name, []).append(parameter_names(tokens, opening, closing))
    return parameters


def arguments_of(tokens, first, closing):
    """(first, last) token ranges of the arguments of a call, in order."""
    ranges = []
    start = first
    index = first
    while index < closing:
        token = tokens[index]
        if token.kind == "punct" and token.value in CLOSING:
            index = matching(tokens, index)
        elif is_punct(token, ","):
            ranges.append((start, index))
            start = index + 1
        index += 1
    if start < closing:
        ranges.append((start, closing))
    return ranges


def declared_as_text(tokens, first, last, name):
    """Whether a declaration between two tokens gives the name a type that
    holds text ("Text text = ...", "const char* caption;")."""
    for index in range(first, last):
        token = tokens[index]
        if token.kind != "name" or token.value != name:
            continue
        before = tokens[index - 1] if index > 0 else None
        if before is not None and (is_punct(before, ".") or before.kind == "arrow"):
            continue
        # Back over the declaration's type: names, "*", "&", "::", "<", ">".
        back = index - 1
        while back >= first and (
            tokens[back].kind in ("name", "scope") or (tokens[back].kind == "punct" and tokens[back].value in "*&<>")
        ):
            if tokens[back].kind == "name" and tokens[back].value in TEXT_TYPES:
                return True
            back -= 1
    return False


def assignments_to(tokens, first, last, name, field):
    """(first, last) token ranges of what is assigned to a name between two
    tokens: "name = ...;", "name += ...;", a declaration's initialiser; for a
    field only "x.name = ..." and "x->name = ...", for a local variable
    never those."""
    index = first
    while index < last - 1:
        token = tokens[index]
        if token.kind == "name" and token.value == name:
            before = tokens[index - 1] if index > 0 else None
            member = before is not None and (is_punct(before, ".") or before.kind == "arrow")
            after = index + 1
            if is_punct(tokens[after], "+"):
                after += 1
            if (
                member == field
                and is_punct(tokens[after], "=")
                and not (after + 1 < len(tokens) and is_punct(tokens[after + 1], "="))
            ):
                start = after + 1
                end = start
                while end < len(tokens) and not is_punct(tokens[end], ";"):
                    if tokens[end].kind == "punct" and tokens[end].value in CLOSING:
                        end = matching(tokens, end)
                    end += 1
                yield start, end
                index = end
        index += 1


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
    parameters = {}
    for source in sources:
        for name, texts in constants_of(source).items():
            constants.setdefault(name, []).extend(texts)
        for name, bodies in functions_of(source).items():
            functions.setdefault(name, []).extend(bodies)
        for name, lists in function_parameters(source).items():
            parameters.setdefault(name, []).extend(lists)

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

    # Which arguments of each message call reach a message box: every one of
    # showMessage and MessageBoxA; of our own, those whose parameter goes
    # into a message call's carried argument, directly or through a local
    # text built from it. A result text handed to a function that may also
    # warn is no message.
    carrying = {name: None for name in MESSAGE_CALLS}

    def carried_names(source, first, last):
        tokens = source.tokens
        names = set()
        for callee, call_first, call_closing in calls_in(source, first, last, message_calls):
            positions = carrying.get(callee, set())
            for position, (start, end) in enumerate(arguments_of(tokens, call_first, call_closing)):
                if positions is None or position in positions:
                    names.update(t.value for t in tokens[start:end] if t.kind == "name")
        for name in list(names):
            if declared_as_text(tokens, first, last, name):
                for start, end in assignments_to(tokens, first, last, name, False):
                    names.update(t.value for t in tokens[start:end] if t.kind == "name")
        return names

    changed = True
    while changed:
        changed = False
        for name in sorted(message_calls - set(MESSAGE_CALLS)):
            positions = set()
            for (source, first, last), names in zip(functions[name], parameters.get(name, [])):
                carried = carried_names(source, first, last)
                positions.update(i for i, parameter in enumerate(names) if parameter and parameter in carried)
            if carrying.get(name) != positions:
                carrying[name] = positions
                changed = True

    def enclosing_function(source, index):
        """(name, first, last) of the innermost function body holding a token."""
        found = None
        for name, bodies in functions.items():
            for body_source, body_first, body_last in bodies:
                if body_source is source and body_first <= index <= body_last:
                    if found is None or body_first > found[1]:
                        found = (name, body_first, body_last)
        return found

    # How many steps a text is followed back from a variable, a field or a
    # parameter to where it is built. Each step also counts as one composing
    # function does, so that a table a composing function only looks names
    # up in is not taken for message texts.
    steps = 4

    def texts_of_name(source, index, depth, hops, followed):
        """The texts a variable, a field or a parameter is given."""
        tokens = source.tokens
        name = tokens[index].value
        before = tokens[index - 1] if index > 0 else None
        field = before is not None and (is_punct(before, ".") or before.kind == "arrow")
        texts = []
        if field:
            if ("field", name) in followed:
                return texts
            followed.add(("field", name))
            if not any(declared_as_text(other.tokens, 0, len(other.tokens), name) for other in sources):
                return texts
            for other in sources:
                for start, end in assignments_to(other.tokens, 0, len(other.tokens), name, True):
                    texts.extend(texts_of(other, start, end, max(depth - 1, 0), hops - 1, followed))
            return texts
        function = enclosing_function(source, index)
        if function is None:
            return texts
        function_name, body_first, body_last = function
        if ("local", function_name, name) not in followed and declared_as_text(tokens, body_first, body_last, name):
            followed.add(("local", function_name, name))
            for start, end in assignments_to(tokens, body_first, body_last, name, False):
                texts.extend(texts_of(source, start, end, max(depth - 1, 0), hops - 1, followed))
        for names in parameters.get(function_name, []):
            if name not in names or ("parameter", function_name, name) in followed:
                continue
            followed.add(("parameter", function_name, name))
            position = names.index(name)
            for other in sources:
                for _, call_first, call_closing in calls_in(other, 0, len(other.tokens) - 1, {function_name}):
                    arguments = arguments_of(other.tokens, call_first, call_closing)
                    if position < len(arguments):
                        start, end = arguments[position]
                        texts.extend(texts_of(other, start, end, max(depth - 1, 0), hops - 1, followed))
        return texts

    def texts_of(source, first, last, depth, hops=steps, followed=None):
        if followed is None:
            followed = set()
        texts = []
        tokens = source.tokens
        for index in range(first, last):
            token = tokens[index]
            if token.kind == "string":
                texts.append(token.value)
            elif token.kind == "name":
                followed_by_call = index + 1 < last + 1 and is_punct(tokens[index + 1], "(")
                if followed_by_call and depth > 0 and token.value not in message_calls:
                    # A composing function counts with its literals and constants only.
                    for body_source, body_first, body_last in functions.get(token.value, []):
                        if not body_source.text_operations:
                            texts.extend(texts_of(body_source, body_first, body_last, depth - 1, 0, followed))
                elif not followed_by_call and token.value in constants:
                    texts.extend(constants[token.value])
                elif not followed_by_call and hops > 0:
                    texts.extend(texts_of_name(source, index, depth, hops, followed))
        return texts

    messages = set()
    for source in sources:
        for callee, first, closing in calls_in(source, 0, len(source.tokens) - 1, message_calls):
            positions = carrying.get(callee, set())
            for position, (start, end) in enumerate(arguments_of(source.tokens, first, closing)):
                if positions is not None and position not in positions:
                    continue
                for text in texts_of(source, start, end, 2):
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
