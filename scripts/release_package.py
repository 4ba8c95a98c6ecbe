#!/usr/bin/env python3
"""Writes the release package: Qorvex-<version>.zip with Qorvex.exe, the guide
as a web page with its screenshots inside (使い方.html, made from
docs/guide-ja.md by the Markdown library, so it opens offline in any browser)
and as plain text (使い方.txt: UTF-8 with a byte-order mark and CR LF, so
Notepad shows it on any Windows), the change history docs/changes-ja.md as
plain text beside it (変更履歴.txt), and Qorvex-<version>.zip.sha256. A
version that the change history has no entry for is not packed.

The names inside the zip are stored in code page 932 with the Info-ZIP
Unicode Path extra field holding the UTF-8 name, as Japanese archivers write
them: Explorer on a Japanese Windows reads the code page 932 name, other
archivers the UTF-8 one.

Usage: release_package.py SOURCE_ROOT QORVEX_EXE OUTPUT_FOLDER
"""

import base64
import hashlib
import html
import os
import re
import struct
import sys
import time
import unicodedata
import zlib
from xml.etree import ElementTree

import markdown
from markdown import util
from markdown.extensions.toc import TocExtension, slugify_unicode
from markdown.inlinepatterns import BACKTICK_RE, BacktickInlineProcessor
from markdown.treeprocessors import Treeprocessor

GUIDE = os.path.join("docs", "guide-ja.md")
CHANGES = os.path.join("docs", "changes-ja.md")
GUIDE_NAME = "使い方.txt"
CHANGES_NAME = "変更履歴.txt"
GUIDE_PAGE_NAME = "使い方.html"
EXE_NAME = "Qorvex.exe"
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
# The plain text has no pictures; it says once where they are.
PICTURES_NOTE = f"画面の図は、同じ zip に入っている {GUIDE_PAGE_NAME}（ブラウザーで開きます）にあります。"
# The plain text's lines are at most this many columns wide: 38 full-width
# characters, which Notepad shows whole in a window of half a screen, in any
# font and with its own wrapping off.
TEXT_COLUMNS = 76
# Characters that a Japanese line does not start with, and those it does not
# end with (the rules of line breaking, kinsoku shori).
NO_LINE_START = set("、。，．,.）」』】〕］｝〉》)]}:：;；!！?？・ー…‥ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ々")
NO_LINE_END = set("（「『【〔［｛〈《([{")
# A line that starts so continues under its text, not under its mark; a
# table's cell ("    name: text") continues two columns in.
HANGING_MARK = re.compile(r"( *)(・|■ |◆ |→ |\d+\. )?")
TABLE_CELL = re.compile(r"    (?! )")
# A number is not parted from its unit.
UNITS_AFTER_BLANK = re.compile(r"(?:%|mm\b|cm\b)")
# Nor is a file's name in its brackets parted (「使い方.html」): a reader
# looks for it whole.
FILE_NAME = re.compile(r"(?<=「)[^「」\s]+\.[A-Za-z0-9]+(?=」)")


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


def inline_text(text):
    """A line of Markdown as plain text."""
    text = re.sub(r"!\[([^\]]*)\]\([^)]*\)", f"図「\\1」（{GUIDE_PAGE_NAME}）", text)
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
    """A table as a list, which reads in any font (columns padded with
    blanks line up only in a font of fixed width): each row a small block
    under its first cell, the other cells named by their column."""
    rows = [table_cells(line) for line in lines if not re.fullmatch(r"\s*\|?[\s:|-]+\|?\s*", line)]
    columns = max(len(row) for row in rows)
    rows = [row + [""] * (columns - len(row)) for row in rows]
    header, body = rows[0], rows[1:]
    out = []
    for row in body:
        out.append("・" + row[0])
        for name, cell in zip(header[1:], row[1:]):
            out.append(f"    {name}: {cell}")
    return out


def break_points(text):
    """Where TEXT may be broken, as (index, is a blank): at a blank, which
    stays at the end of the line, and between two characters of which one
    is not ASCII, unless the rules of line breaking forbid it."""
    points = []
    inside_names = {index for name in FILE_NAME.finditer(text) for index in range(name.start() + 1, name.end())}
    for index in range(1, len(text)):
        if index in inside_names:
            continue
        before, after = text[index - 1], text[index]
        if before == " " and after != " ":
            if not (index >= 2 and text[index - 2].isdigit() and UNITS_AFTER_BLANK.match(text, index)):
                points.append(index)
        elif before != " " and after != " " and (not before.isascii() or not after.isascii()):
            if after not in NO_LINE_START and before not in NO_LINE_END:
                points.append(index)
    return points


def wrapped(line, columns=TEXT_COLUMNS):
    """LINE as lines of at most COLUMNS columns (blanks at a line's end not
    counted), each following one under the text after its mark. A blank
    where a line is broken stays at its end, so that joining the lines gives
    the text back."""
    if display_width(line.rstrip(" ")) <= columns:
        return [line]
    mark = TABLE_CELL.match(line) or HANGING_MARK.match(line)
    indent = " " * (display_width(mark.group(0)) + (2 if mark.re is TABLE_CELL else 0))
    out = []
    prefix, text = line[: mark.end()], line[mark.end() :]
    while text:
        room = columns - display_width(prefix)
        if display_width(text.rstrip(" ")) <= room:
            out.append(prefix + text)
            break
        fitting = [index for index in break_points(text) if display_width(text[:index].rstrip(" ")) <= room]
        if fitting:
            cut = fitting[-1]
        else:
            # A word longer than the line: broken where the line is full.
            cut = 1
            while display_width(text[: cut + 1]) <= room:
                cut += 1
        out.append(prefix + text[:cut])
        prefix, text = indent, text[cut:]
    return out


IMAGE = re.compile(r"!\[([^\]]*)\]\([^)]*\)")
IMAGE_LINE = re.compile(r"\s*(?:!\[[^\]]*\]\([^)]*\)\s*)+")


def guide_text(markdown, pictures_note=True):
    """The guide's Markdown as plain text lines; PICTURES_NOTE under the
    title says where the pictures are."""
    markdown = re.sub(r"<!--.*?-->\n?", "", markdown, flags=re.DOTALL)
    lines = markdown.split("\n")
    out = []
    index = 0
    while index < len(lines):
        line = lines[index]
        if line.startswith("```"):
            index += 1
            # Code and the result's lines exactly as they are: not wrapped.
            while index < len(lines) and not lines[index].startswith("```"):
                out.append(("    " + lines[index], False))
                index += 1
            index += 1
            continue
        if line.startswith("|"):
            block = []
            while index < len(lines) and lines[index].startswith("|"):
                block.append(lines[index])
                index += 1
            out.extend((row, True) for row in table_text(block))
            continue
        if IMAGE_LINE.fullmatch(line):
            # A row of screenshots: one line that names them and says where they are.
            names = []
            while index < len(lines) and IMAGE_LINE.fullmatch(lines[index]):
                names.extend(IMAGE.findall(lines[index]))
                index += 1
            out.append(("→ " + "、".join(f"図「{name}」" for name in names) + f"は {GUIDE_PAGE_NAME} にあります。", True))
            continue
        heading = re.match(r"(#+)\s+(.*)", line)
        if heading:
            level, title = len(heading.group(1)), inline_text(heading.group(2))
            rule_width = min(display_width(title), TEXT_COLUMNS)
            if level == 1:
                out.extend([(title, True), ("=" * rule_width, False)])
                if pictures_note:
                    out.extend([("", False), (PICTURES_NOTE, True)])
            elif level == 2:
                out.extend([(title, True), ("-" * rule_width, False)])
            elif level == 3:
                out.append(("■ " + title, True))
            else:
                out.append(("◆ " + title, True))
        elif re.match(r"\s*- ", line):
            out.append((re.sub(r"^(\s*)- ", r"\1・", inline_text(line)), True))
        else:
            out.append((inline_text(line), True))
        index += 1
    while out and not out[-1][0].strip():
        out.pop()
    text = []
    for line, wraps in out:
        text.extend(wrapped(line) if wraps else [line])
    return text


def guide_file_bytes(markdown, pictures_note=True):
    lines = guide_text(markdown, pictures_note)
    return "\ufeff".encode("utf-8") + "".join(line + "\r\n" for line in lines).encode("utf-8")


# An entry of the change history: a heading of the second level that starts
# with its version, then what changed, up to the next such heading.
CHANGES_ENTRY = re.compile(r"^## (\d+\.\d+\.\d+)\b[^\n]*\n(.*?)(?=^## |\Z)", re.MULTILINE | re.DOTALL)


def changes_entry(changes, version):
    """The text of the change history's entry for VERSION, or None."""
    for match in CHANGES_ENTRY.finditer(changes):
        if match.group(1) == version:
            return match.group(2).strip()
    return None


class EmbeddedScreenshots(Treeprocessor):
    """Puts each screenshot into the page as a data: URI, so that the page
    needs no file beside it."""

    def __init__(self, md, folder):
        super().__init__(md)
        self.folder = folder

    def run(self, root):
        for image in root.iter("img"):
            source = image.get("src", "")
            path = os.path.normpath(os.path.join(self.folder, source))
            if "/" in source or "\\" in source or not source.endswith(".png") or not os.path.isfile(path):
                raise SystemExit(f"the guide shows {source!r}, which is no screenshot in {self.folder}")
            with open(path, "rb") as file:
                picture = file.read()
            if not picture.startswith(PNG_SIGNATURE):
                raise SystemExit(f"{path} is not a PNG file")
            image.set("src", "data:image/png;base64," + base64.b64encode(picture).decode("ascii"))


class ExactCodeSpan(BacktickInlineProcessor):
    """A code span as the screen shows it: the library strips every blank
    around a code span's text, the full-width one of "　ⅠA2期" and the last
    one of "T: " too; this takes off one ASCII blank each side only when both
    sides have one, as CommonMark does."""

    def handleMatch(self, m, data):
        if not m.group(3):
            return super().handleMatch(m, data)
        text = m.group(3)
        if text.startswith(" ") and text.endswith(" ") and text.strip(" "):
            text = text[1:-1]
        element = ElementTree.Element(self.tag)
        element.text = util.AtomicString(util.code_escape(text))
        return element, m.start(0), m.end(0)


class GuidePageExtension(markdown.Extension):
    def __init__(self, folder):
        super().__init__()
        self.folder = folder

    def extendMarkdown(self, md):
        md.inlinePatterns.register(ExactCodeSpan(BACKTICK_RE), "backtick", 190)
        # After the inline patterns have made the <img> elements.
        md.treeprocessors.register(EmbeddedScreenshots(md, self.folder), "embedded_screenshots", 5)


STYLE = """
body { font-family: "Yu Gothic UI", "Meiryo UI", Meiryo, "MS PGothic", sans-serif;
  line-height: 1.7; color: #1a1a1a; background: #fff; max-width: 60em; margin: 0 auto; padding: 1em 1.5em 3em; }
h1 { font-size: 1.6em; border-bottom: 2px solid #555; }
h2 { font-size: 1.35em; border-bottom: 1px solid #aaa; margin-top: 2em; }
h3 { font-size: 1.15em; margin-top: 1.6em; }
h4 { font-size: 1em; margin-top: 1.4em; }
code, pre { font-family: "MS Gothic", "Osaka-Mono", monospace; background: #f2f2f2; }
code { padding: 0 0.2em; white-space: pre-wrap; }
/* A code block's lines as they are, unwrapped (the result file's JSON is one
   line): a block wider than the page scrolls on its own. */
pre { padding: 0.6em 0.8em; white-space: pre; overflow-x: auto; border: 1px solid #ddd; }
pre code { padding: 0; white-space: pre; }
table { border-collapse: collapse; margin: 0.8em 0; }
th, td { border: 1px solid #999; padding: 0.25em 0.6em; vertical-align: top; text-align: left; }
/* A header is a word or two: never broken inside one ("終了コー／ド"). */
th { background: #eee; white-space: nowrap; }
img { display: block; max-width: 100%; height: auto; margin: 0.6em 0; border: 1px solid #ccc; }
"""


def guide_page_bytes(markdown_text, pictures_folder):
    """The guide's Markdown as one HTML page, UTF-8, screenshots inside."""
    title = re.search(r"^#\s+(.*)$", markdown_text, re.MULTILINE).group(1).strip()
    # The guide nests its lists by two blanks; the library takes four.
    source = re.sub(r"^  (?=[-*] )", "    ", markdown_text, flags=re.MULTILINE)
    converter = markdown.Markdown(
        extensions=[
            "tables",
            "fenced_code",
            # A numbered list that a code block interrupts goes on with its own numbers.
            "sane_lists",
            # The guide's links to its chapters are the anchors GitHub makes: Japanese kept.
            TocExtension(slugify=slugify_unicode),
            GuidePageExtension(pictures_folder),
        ],
        output_format="html",
    )
    body = converter.convert(source)
    page = (
        "<!DOCTYPE html>\n"
        '<html lang="ja">\n'
        "<head>\n"
        '<meta charset="utf-8">\n'
        '<meta name="viewport" content="width=device-width, initial-scale=1">\n'
        f"<title>{html.escape(title)}</title>\n"
        f"<style>{STYLE}</style>\n"
        "</head>\n"
        "<body>\n"
        f"{body}\n"
        "</body>\n"
        "</html>\n"
    )
    return page.encode("utf-8")


# The zip file, written field by field (APPNOTE.TXT 4.3 and 4.4): Python's
# zipfile marks every name that is not ASCII as UTF-8 (flag bit 11), which
# archivers that ignore the flag show as garbage.
VERSION_NEEDED = 20  # 2.0: deflate
VERSION_MADE_BY = 20  # MS-DOS (FAT) attributes, as Japanese archivers on Windows write
METHOD_DEFLATED = 8
ARCHIVE_ATTRIBUTE = 0x20
UNICODE_PATH_FIELD = 0x7075
UNICODE_PATH_VERSION = 1


def unicode_path_field(stored_name, name):
    """Info-ZIP Unicode Path extra field: version 1, the CRC-32 of the name as
    stored in the header, the UTF-8 name."""
    body = struct.pack("<BI", UNICODE_PATH_VERSION, zlib.crc32(stored_name)) + name.encode("utf-8")
    return struct.pack("<HH", UNICODE_PATH_FIELD, len(body)) + body


def stored_name_fields(name):
    """The name as a Japanese archiver stores it: code page 932 bytes, and for
    a name that is not ASCII the Unicode Path extra field."""
    stored = name.encode("cp932")
    if name.isascii():
        return stored, b""
    if stored.decode("cp932") != name:
        raise SystemExit(f"{name!r} does not survive code page 932")
    return stored, unicode_path_field(stored, name)


def dos_date_time(stamp):
    year, month, day, hour, minute, second = stamp
    return (hour << 11) | (minute << 5) | (second // 2), ((year - 1980) << 9) | (month << 5) | day


def deflated(data):
    compressor = zlib.compressobj(9, zlib.DEFLATED, -15, 9)
    return compressor.compress(data) + compressor.flush()


def zip_bytes(files, stamp):
    """A zip of FILES, each (stored name, extra field, data), every entry with
    the time STAMP and flag bits all clear."""
    dos_time, dos_date = dos_date_time(stamp)
    local, central = bytearray(), bytearray()
    for stored_name, extra, data in files:
        packed = deflated(data)
        crc = zlib.crc32(data)
        offset = len(local)
        common = struct.pack(
            "<HHHHIIIHH", 0, METHOD_DEFLATED, dos_time, dos_date, crc, len(packed), len(data), len(stored_name), len(extra)
        )
        local += struct.pack("<IH", 0x04034B50, VERSION_NEEDED) + common + stored_name + extra + packed
        central += (
            struct.pack("<IHH", 0x02014B50, VERSION_MADE_BY, VERSION_NEEDED)
            + common
            + struct.pack("<HHHII", 0, 0, 0, ARCHIVE_ATTRIBUTE, offset)
            + stored_name
            + extra
        )
    end = struct.pack("<IHHHHIIH", 0x06054B50, 0, 0, len(files), len(files), len(central), len(local), 0)
    return bytes(local + central + end)


def package_stamp():
    """The time every entry carries: SOURCE_DATE_EPOCH (release.sh sets it
    from the commit), in UTC, so that a commit gives the same package on
    every machine; now when it is not set."""
    epoch = int(os.environ.get("SOURCE_DATE_EPOCH") or time.time())
    # A zip's time cannot be before 1980 nor have odd seconds.
    year, month, day, hour, minute, second = time.gmtime(max(epoch, 315532800))[:6]
    return year, month, day, hour, minute, second - second % 2


def package_files(root, exe):
    with open(os.path.join(root, GUIDE), encoding="utf-8") as file:
        guide = file.read()
    with open(os.path.join(root, CHANGES), encoding="utf-8") as file:
        changes = file.read()
    version = read_version(root)
    # A clinic reads what this version changes before it installs it.
    if not changes_entry(changes, version):
        raise SystemExit(f"{CHANGES} has no entry for version {version}: write it under '## {version}'")
    contents = [
        (EXE_NAME, exe),
        (GUIDE_PAGE_NAME, guide_page_bytes(guide, os.path.dirname(os.path.join(root, GUIDE)))),
        (GUIDE_NAME, guide_file_bytes(guide)),
        (CHANGES_NAME, guide_file_bytes(changes, pictures_note=False)),
    ]
    return [stored_name_fields(name) + (data,) for name, data in contents]


def main(arguments):
    if len(arguments) != 3:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    root, exe_path, output = arguments
    version = read_version(root)
    with open(exe_path, "rb") as file:
        exe = file.read()

    os.makedirs(output, exist_ok=True)
    zip_name = f"Qorvex-{version}.zip"
    zip_path = os.path.join(output, zip_name)
    package = zip_bytes(package_files(root, exe), package_stamp())
    with open(zip_path, "wb") as file:
        file.write(package)
    with open(zip_path + ".sha256", "w", encoding="ascii", newline="\n") as file:
        file.write(f"{hashlib.sha256(package).hexdigest()}  {zip_name}\n")
    print(zip_path)
    print(zip_path + ".sha256")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
