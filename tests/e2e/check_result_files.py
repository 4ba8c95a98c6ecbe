#!/usr/bin/env python3
"""The result files the result_file scenario read as the calling program, or
those the native result-file tests composed: each must be UTF-8, one JSON
object that the schema in docs/ admits, with the case ID the caller gave and
the very text the clipboard held.

The driver leaves, for each file it read, NAME.json (the bytes as read),
NAME.id (the ID it gave, empty for none) and NAME.clipboard (the clipboard
text at that moment, in UTF-8).

Usage: check_result_files.py SCHEMA FOLDER COUNT, where COUNT is the number
of files, or N+ for at least N.
"""

import glob
import json
import os
import sys

import jsonschema


def main():
    schema_path, folder, count = sys.argv[1], sys.argv[2], sys.argv[3]
    at_least = count.endswith("+")
    count = int(count.rstrip("+"))
    with open(schema_path, encoding="utf-8") as schema_file:
        schema = json.load(schema_file)
    jsonschema.Draft202012Validator.check_schema(schema)
    validator = jsonschema.Draft202012Validator(schema)
    files = sorted(glob.glob(os.path.join(folder, "*.json")))
    failures = []
    if len(files) < count if at_least else len(files) != count:
        wanted = f"at least {count}" if at_least else str(count)
        failures.append(f"{len(files)} result files read, {wanted} expected: {files}")
    for path in files:
        stem = path[: -len(".json")]
        with open(path, "rb") as result_file:
            data = result_file.read()
        try:
            result = json.loads(data.decode("utf-8"))
        except (UnicodeDecodeError, json.JSONDecodeError) as error:
            failures.append(f"{path}: not UTF-8 JSON: {error}")
            continue
        for error in validator.iter_errors(result):
            failures.append(f"{path}: {'/'.join(map(str, error.path))}: {error.message}")
        with open(stem + ".id", encoding="utf-8") as id_file:
            given_id = id_file.read() or None
        if result.get("id") != given_id:
            failures.append(f"{path}: id {result.get('id')!r}, the caller gave {given_id!r}")
        with open(stem + ".clipboard", "rb") as clipboard_file:
            clipboard = clipboard_file.read().decode("utf-8")
        if result.get("resultText") != clipboard:
            failures.append(f"{path}: resultText {result.get('resultText')!r}, the clipboard {clipboard!r}")
        print(f"{os.path.basename(path)}: {result.get('id')} {result.get('stage')} checked")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
