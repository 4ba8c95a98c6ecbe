#!/usr/bin/env python3
"""Writes the release package: Qorvex-<version>.zip with Qorvex.exe and the
guide as plain text (使い方.txt: UTF-8 with a byte-order mark and CR LF, so
Notepad shows it on any Windows), and Qorvex-<version>.zip.sha256.

Usage: release_package.py SOURCE_ROOT QORVEX_EXE OUTPUT_FOLDER
"""

import hashlib
import os
import re
import sys
import time
import unicodedata
import zipfile

GUIDE = os.path.join("docs", "guide-ja.md")
GUIDE_NAME = "使い方.txt"
EXE_NAME = "Qorvex.exe"
# Wider than this, a table is laid out one row at a time.
WIDEST_TABLE = 100


def read_version(root):
    """MAJOR.MINOR.PATCH from app/version.h."""
    with open(os.path.join(root, "app", "version.h"), encoding="utf-8") as file:
        header = file.read()
    parts = []
    for part in ("MAJOR", "MINOR", "PATCH"):
        match = re.search(rf"^#define QORVEX_VERSION_{part} (\d+)\s*$", header, re.MULTILINE)
        if not match:
            raise SystemExit(f"app/version.h defines no QORVEX_VERSION_{part}")
        parts.append(match.group(1))
    return ".".join(parts)


def display_width(text):
    # Notepad's Japanese fonts draw wide and ambiguous characters (Ⅱ, ≦) two columns wide.
    return sum(2 if unicodedata.east_asian_width(c) in "WFA" else 1 for c in text)


def pad(text, width):
    return text + " " * (width - display_width(text))


def inline_text(text):
    """A line of Markdown as plain text."""
    text = re.sub(r"!\[([^\]]*)\]\([^)]*\)", r"(画面: \1)", text)
    text = re.sub(r"\[([^\]]*)\]\(#[^)]*\)", r"\1", text)
    text = re.sub(r"\[([^\]]*)\]\(([^)]*)\)", r"\1 (\2)", text)
    text = re.sub(r"`([^`]*)`", "\u300c\\1\u300d", text)
    # The blanks that set a code span apart in Markdown are not wanted
    # beside Japanese brackets.
    text = re.sub(r"(?<=[^\x00-\x7f]) \u300c", "\u300c", text)
    text = re.sub(r"\u300d (?=[^\x00-\x7f])", "\u300d", text)
    return text


def table_cells(line):
    return [inline_text(cell.strip()) for cell in line.strip().strip("|").split("|")]


def table_text(lines):
    rows = [table_cells(line) for line in lines if not re.fullmatch(r"\s*\|?[\s:|-]+\|?\s*", line)]
    columns = max(len(row) for row in rows)
    rows = [row + [""] * (columns - len(row)) for row in rows]
    widths = [max(display_width(row[c]) for row in rows) for c in range(columns)]
    if sum(widths) + 3 * (columns - 1) <= WIDEST_TABLE:
        out = []
        for index, row in enumerate(rows):
            out.append(" | ".join(pad(cell, widths[c]) for c, cell in enumerate(row)).rstrip())
            if index == 0:
                out.append("-+-".join("-" * width for width in widths))
        return out
    # Too wide for one line a row: each row as a small block under its first cell.
    header, body = rows[0], rows[1:]
    out = []
    for row in body:
        out.append("・" + row[0])
        for name, cell in zip(header[1:], row[1:]):
            out.append(f"    {name}: {cell}")
    return out


def guide_text(markdown):
    """The guide's Markdown as plain text lines."""
    markdown = re.sub(r"<!--.*?-->\n?", "", markdown, flags=re.DOTALL)
    lines = markdown.split("\n")
    out = []
    index = 0
    while index < len(lines):
        line = lines[index]
        if line.startswith("```"):
            index += 1
            while index < len(lines) and not lines[index].startswith("```"):
                out.append("    " + lines[index])
                index += 1
            index += 1
            continue
        if line.startswith("|"):
            block = []
            while index < len(lines) and lines[index].startswith("|"):
                block.append(lines[index])
                index += 1
            out.extend(table_text(block))
            continue
        heading = re.match(r"(#+)\s+(.*)", line)
        if heading:
            level, title = len(heading.group(1)), inline_text(heading.group(2))
            if level == 1:
                out.extend([title, "=" * display_width(title)])
            elif level == 2:
                out.extend([title, "-" * display_width(title)])
            elif level == 3:
                out.append("■ " + title)
            else:
                out.append("◆ " + title)
        elif re.match(r"\s*- ", line):
            out.append(re.sub(r"^(\s*)- ", r"\1・", inline_text(line)))
        else:
            out.append(inline_text(line))
        index += 1
    while out and not out[-1].strip():
        out.pop()
    return out


def guide_file_bytes(markdown):
    return "\ufeff".encode("utf-8") + "".join(line + "\r\n" for line in guide_text(markdown)).encode("utf-8")


def zip_entry(name, stamp, mode):
    entry = zipfile.ZipInfo(name, date_time=stamp)
    entry.compress_type = zipfile.ZIP_DEFLATED
    # Made on Unix: Info-ZIP's unzip reads the name of an entry made on
    # MS-DOS as OEM text even with the UTF-8 flag; Explorer and 7-Zip go by
    # the flag either way.
    entry.create_system = 3
    entry.external_attr = (0o100000 | mode) << 16 | 0x20  # a regular file, and the archive bit
    return entry


def main(arguments):
    if len(arguments) != 3:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    root, exe_path, output = arguments
    version = read_version(root)
    with open(os.path.join(root, GUIDE), encoding="utf-8") as file:
        guide = guide_file_bytes(file.read())
    with open(exe_path, "rb") as file:
        exe = file.read()

    os.makedirs(output, exist_ok=True)
    zip_name = f"Qorvex-{version}.zip"
    zip_path = os.path.join(output, zip_name)
    epoch = int(os.environ.get("SOURCE_DATE_EPOCH", time.time()))
    stamp = time.localtime(epoch)[:6]
    # Python marks a name that is not ASCII as UTF-8 (flag bit 11), so
    # Explorer shows 使い方.txt as it is.
    with zipfile.ZipFile(zip_path, "w") as package:
        package.writestr(zip_entry(EXE_NAME, stamp, 0o755), exe)
        package.writestr(zip_entry(GUIDE_NAME, stamp, 0o644), guide)
    with open(zip_path, "rb") as file:
        digest = hashlib.sha256(file.read()).hexdigest()
    with open(zip_path + ".sha256", "w", encoding="ascii", newline="\n") as file:
        file.write(f"{digest}  {zip_name}\n")
    print(zip_path)
    print(zip_path + ".sha256")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
