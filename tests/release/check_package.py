#!/usr/bin/env python3
"""Checks the release package that scripts/release.sh wrote: its name carries
the version of app/version.h; it holds exactly the built Qorvex.exe, whose
version resource reads the same version, 使い方.html, 使い方.txt and
変更履歴.txt; the .sha256 file names the package and matches it.

The names inside the zip are read back both ways: the stored bytes (flag bit
11 clear) decode from code page 932 to the expected names, and each name that
is not ASCII carries the Info-ZIP Unicode Path extra field (0x7075), in the
local and the central header alike, whose CRC-32 is that of the stored bytes
and whose UTF-8 name is the same name; Info-ZIP's unzip lists the same names.

使い方.html is valid UTF-8 and says so in a meta charset; every image in it is
a data: URI holding a valid PNG, the screenshots the guide shows in its
order; it refers to no file outside itself, every link inside it finds its
target, and it keeps every message text of the program.

使い方.txt starts with the UTF-8 byte-order mark, is valid UTF-8, ends every
line with CR LF, keeps every message text of the program (its wrapped lines
joined again), points to 使い方.html for the pictures, and holds no Markdown
syntax and no "(画面: …)" placeholder. It reads in Notepad in any font: no
line is wider than 76 columns (38 full-width characters) but the lines of
the guide's code blocks, kept as they are, and no table is laid out in
columns.

変更履歴.txt is plain text as 使い方.txt is, and docs/changes-ja.md and
変更履歴.txt both hold an entry for the version of app/version.h, the newest
entry, at the top.

The guide quotes the caller's example (docs/examples/caller.c, which the
end-to-end tests build and run) whole, as it is.

Wherever the README and the guide name the version by hand (the result
file's "program", the zip's name, the version resource's four numbers), they
name the version of app/version.h.

Usage: check_package.py SOURCE_ROOT BUILT_EXE RELEASE_FOLDER
"""

import base64
import binascii
import hashlib
import html.parser
import os
import re
import struct
import subprocess
import sys
import unicodedata
import zipfile
import zlib

EXE_NAME = "Qorvex.exe"
PAGE_NAME = "使い方.html"
TEXT_NAME = "使い方.txt"
CHANGES_NAME = "変更履歴.txt"
EXPECTED_NAMES = [EXE_NAME, PAGE_NAME, TEXT_NAME, CHANGES_NAME]
UTF8_NAME_FLAG = 0x800
UNICODE_PATH_FIELD = 0x7075
BOM = b"\xef\xbb\xbf"
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
PNG_DATA_URI = "data:image/png;base64,"
# A browser looks for the page's encoding this far into it.
CHARSET_REACH = 1024
GUIDE_IMAGE = re.compile(r"!\[[^\]]*\]\(([^)\s]*)\)")
TEXT_COLUMNS = 76


def display_width(text):
    # Notepad's Japanese fonts draw wide and ambiguous characters two columns wide.
    return sum(2 if unicodedata.east_asian_width(c) in "WFA" else 1 for c in text)


def code_lines(markdown):
    """The lines of the code blocks of MARKDOWN."""
    lines, inside = set(), False
    for line in markdown.split("\n"):
        if line.startswith("```"):
            inside = not inside
        elif inside:
            lines.add(line)
    return lines


def joined(text):
    """TEXT with its wrapped lines joined again: a line goes on after the
    blanks that begin the next one."""
    return re.sub(r"\r?\n *", "", text)


def layout_faults(name, text, markdown):
    """What keeps the plain text NAME, made from MARKDOWN, from reading in
    Notepad in any font."""
    faults = []
    code = code_lines(markdown)
    for number, line in enumerate(text.split("\r\n"), 1):
        if line.startswith("    ") and line[4:] in code:
            continue
        width = display_width(line.rstrip(" "))
        if width > TEXT_COLUMNS:
            faults.append(f"line {number} of {name} is {width} columns wide, more than {TEXT_COLUMNS}: {line[:40]!r}")
        # The rule under a table's header row, or a row between bars.
        if re.fullmatch(r"\s*-+(?:-\+-+)+\s*", line) or re.match(r"\s*\|.*\|\s*$", line):
            faults.append(f"line {number} of {name} lays a table out in columns: {line[:40]!r}")
    return faults


def version_parts(root, parts):
    with open(os.path.join(root, "app", "version.h"), encoding="utf-8") as file:
        header = file.read()
    return ".".join(
        re.search(rf"^#define QORVEX_VERSION_{part} (\d+)", header, re.MULTILINE).group(1) for part in parts
    )


# Where the README and the guide write the version out: the result file's
# "program" (in its examples and its table), the zip's name, and the four
# numbers that the file's properties show.
VERSION_MENTIONS = (
    (re.compile(r'"program":\s*"Qorvex (\d+(?:\.\d+)*)"'), "the result file's program"),
    (re.compile(r'`"Qorvex (\d+(?:\.\d+)*)"`'), "the result file's program"),
    (re.compile(r"Qorvex-(\d+(?:\.\d+)*)\.zip"), "the zip's name"),
    (re.compile(r"(?<![\d.])(\d+\.\d+\.\d+\.\d+)(?![\d.])"), "the file version"),
)
DOCUMENTS_WITH_VERSION = ("README.md", os.path.join("docs", "guide-ja.md"))


def version_faults(root, version, resource_version):
    """Where the README or the guide names another version than app/version.h."""
    faults = []
    for document in DOCUMENTS_WITH_VERSION:
        with open(os.path.join(root, document), encoding="utf-8") as file:
            text = file.read()
        for pattern, what in VERSION_MENTIONS:
            for match in pattern.finditer(text):
                expected = resource_version if match.group(1).count(".") == 3 else version
                if match.group(1) != expected:
                    line = text.count("\n", 0, match.start()) + 1
                    faults.append(f"line {line} of {document} gives {what} as {match.group(1)}, not {expected}")
    return faults


CALLER_EXAMPLE = os.path.join("docs", "examples", "caller.c")


def example_faults(root):
    """The guide holds the caller's example as a C code block, byte for byte."""
    with open(os.path.join(root, CALLER_EXAMPLE), encoding="utf-8") as file:
        example = file.read()
    with open(os.path.join(root, "docs", "guide-ja.md"), encoding="utf-8") as file:
        guide = file.read()
    if f"\n```c\n{example}```\n" not in guide:
        return [f"docs/guide-ja.md does not quote {CALLER_EXAMPLE} whole in a code block"]
    return []


def extra_fields(extra):
    """{header ID: data} of a header's extra field; None if it is malformed."""
    fields = {}
    offset = 0
    while offset < len(extra):
        if offset + 4 > len(extra):
            return None
        field, size = struct.unpack_from("<HH", extra, offset)
        if offset + 4 + size > len(extra):
            return None
        fields[field] = extra[offset + 4 : offset + 4 + size]
        offset += 4 + size
    return fields


def raw_entries(package):
    """Each entry's flags, stored name and extra fields as the central
    directory and the local header hold them, read from the bytes."""
    end = package.rfind(b"PK\x05\x06")
    if end < 0 or end + 22 > len(package):
        raise ValueError("no end of central directory record")
    count, size, start = struct.unpack_from("<HII", package, end + 10)
    entries = []
    offset = start
    for _ in range(count):
        if package[offset : offset + 4] != b"PK\x01\x02":
            raise ValueError(f"no central directory header at {offset}")
        flags = struct.unpack_from("<H", package, offset + 8)[0]
        name_size, extra_size, comment_size = struct.unpack_from("<HHH", package, offset + 28)
        local_offset = struct.unpack_from("<I", package, offset + 42)[0]
        name = package[offset + 46 : offset + 46 + name_size]
        extra = package[offset + 46 + name_size : offset + 46 + name_size + extra_size]
        offset += 46 + name_size + extra_size + comment_size
        if package[local_offset : local_offset + 4] != b"PK\x03\x04":
            raise ValueError(f"no local header at {local_offset}")
        local_flags = struct.unpack_from("<H", package, local_offset + 6)[0]
        local_name_size, local_extra_size = struct.unpack_from("<HH", package, local_offset + 26)
        local_name = package[local_offset + 30 : local_offset + 30 + local_name_size]
        local_extra = package[local_offset + 30 + local_name_size : local_offset + 30 + local_name_size + local_extra_size]
        entries.append(
            {
                "flags": flags,
                "name": name,
                "extra": extra,
                "local flags": local_flags,
                "local name": local_name,
                "local extra": local_extra,
            }
        )
    return entries


def name_faults(entry):
    """The stored name decoded from code page 932, and what is wrong with the
    way it is stored."""
    faults = []
    if entry["flags"] & UTF8_NAME_FLAG or entry["local flags"] & UTF8_NAME_FLAG:
        faults.append(f"the name {entry['name']!r} is marked as UTF-8 (flag bit 11)")
    try:
        name = entry["name"].decode("cp932")
    except UnicodeDecodeError:
        return None, faults + [f"the stored name {entry['name']!r} is not code page 932"]
    if entry["local name"] != entry["name"]:
        faults.append(f"{name}: the local header stores the name {entry['local name']!r}")
    for header in ("extra", "local extra"):
        where = "central directory" if header == "extra" else "local header"
        fields = extra_fields(entry[header])
        if fields is None:
            faults.append(f"{name}: the extra field of the {where} is malformed")
            continue
        field = fields.get(UNICODE_PATH_FIELD)
        if field is None:
            if not name.isascii():
                faults.append(f"{name}: the {where} has no Unicode Path extra field (0x7075)")
            continue
        if len(field) < 5 or field[0] != 1:
            faults.append(f"{name}: the Unicode Path extra field of the {where} is not of version 1")
            continue
        if struct.unpack_from("<I", field, 1)[0] != zlib.crc32(entry["name"]):
            faults.append(f"{name}: the CRC-32 of the Unicode Path extra field of the {where} is not that of the stored name")
        try:
            unicode_name = field[5:].decode("utf-8")
        except UnicodeDecodeError:
            unicode_name = None
        if unicode_name != name:
            faults.append(f"{name}: the Unicode Path extra field of the {where} names {field[5:]!r}")
    return name, faults


def unzip_names(zip_path):
    """The names that Info-ZIP's unzip lists, as a UTF-8 terminal shows them."""
    environment = dict(os.environ, LC_ALL="C.UTF-8")
    try:
        listing = subprocess.run(
            ["unzip", "-l", zip_path], capture_output=True, env=environment, check=False
        ).stdout.decode("utf-8", "replace")
    except FileNotFoundError:
        return ["<unzip is not installed>"]
    # "  Length      Date    Time    Name", a rule, the entries, a rule, the total.
    lines = listing.splitlines()
    rules = [index for index, line in enumerate(lines) if line.startswith("---------")]
    if len(rules) < 2:
        return [f"<no listing: {listing!r}>"]
    names = []
    for line in lines[rules[0] + 1 : rules[1]]:
        match = re.match(r"\s*\d+\s+\S+\s+\S+\s+(.*)$", line)
        names.append(match.group(1) if match else line)
    return names


def valid_png(data):
    """Why DATA is no valid PNG file, or None: the signature, then chunks
    with sound lengths and CRCs, IHDR first with a size, IEND last."""
    if not data.startswith(PNG_SIGNATURE):
        return "no PNG signature"
    offset = len(PNG_SIGNATURE)
    kinds = []
    while offset < len(data):
        if offset + 12 > len(data):
            return "a chunk is cut short"
        (length,) = struct.unpack_from(">I", data, offset)
        kind = data[offset + 4 : offset + 8]
        body = data[offset + 8 : offset + 8 + length]
        if len(body) != length or offset + 12 + length > len(data):
            return f"the {kind!r} chunk is cut short"
        (crc,) = struct.unpack_from(">I", data, offset + 8 + length)
        if crc != zlib.crc32(kind + body):
            return f"the CRC of the {kind!r} chunk is wrong"
        kinds.append(kind)
        offset += 12 + length
        if kind == b"IEND":
            break
    if not kinds or kinds[0] != b"IHDR":
        return "no IHDR chunk first"
    width, height = struct.unpack_from(">II", data, len(PNG_SIGNATURE) + 8)
    if width == 0 or height == 0:
        return "an empty picture"
    if b"IDAT" not in kinds:
        return "no IDAT chunk"
    if kinds[-1] != b"IEND" or offset != len(data):
        return "no IEND chunk at the end"
    return None


class PageReader(html.parser.HTMLParser):
    """What a page refers to, the targets of its links, and its text."""

    # Attributes that make a browser load or open another file.
    REFERENCES = ("src", "href", "srcset", "poster", "data", "action", "background", "formaction", "xlink:href")

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.images = []
        self.references = []
        self.ids = set()
        self.text = []
        self.styles = []
        self.in_style = False

    def handle_starttag(self, tag, attributes):
        for name, value in attributes:
            value = value or ""
            if name in ("id", "name") and value:
                self.ids.add(value)
            if name == "style":
                self.styles.append(value)
            if tag == "img" and name == "src":
                self.images.append(value)
            elif name in self.REFERENCES:
                self.references.append((tag, name, value))
        if tag == "style":
            self.in_style = True

    handle_startendtag = handle_starttag

    def handle_endtag(self, tag):
        if tag == "style":
            self.in_style = False

    def handle_data(self, data):
        if self.in_style:
            self.styles.append(data)
        else:
            self.text.append(data)


def page_faults(root, page, messages):
    faults = []
    try:
        text = page.decode("utf-8")
    except UnicodeDecodeError as error:
        return [f"{PAGE_NAME} is not valid UTF-8: {error}"]
    if not re.search(rb"<meta\s+charset=[\"']?utf-8[\"']?\s*/?>", page[:CHARSET_REACH], re.IGNORECASE):
        faults.append(f'{PAGE_NAME} has no <meta charset="utf-8"> in its first {CHARSET_REACH} bytes')
    reader = PageReader()
    reader.feed(text)
    reader.close()

    for tag, name, value in reader.references:
        if tag == "a" and name == "href" and (value.startswith("#") or re.match(r"https?://", value)):
            continue
        faults.append(f"{PAGE_NAME} refers to a file outside it: <{tag} {name}={value[:60]!r}>")
    for style in reader.styles:
        for reference in re.findall(r"url\(\s*['\"]?([^)'\"]*)", style) + re.findall(r"@import\s+['\"]([^'\"]*)", style):
            faults.append(f"{PAGE_NAME} refers to a file outside it in its style: {reference[:60]!r}")
    for tag, name, value in reader.references:
        if tag == "a" and value.startswith("#") and value[1:] not in reader.ids:
            faults.append(f"{PAGE_NAME} links to {value!r}, which it does not hold")

    pictures = []
    for number, source in enumerate(reader.images, 1):
        if not source.startswith(PNG_DATA_URI):
            faults.append(f"image {number} of {PAGE_NAME} is not a PNG data: URI but refers to a file outside it: {source[:60]!r}")
            continue
        try:
            picture = base64.b64decode(source[len(PNG_DATA_URI) :], validate=True)
        except binascii.Error as error:
            faults.append(f"image {number} of {PAGE_NAME} is not valid base64: {error}")
            continue
        fault = valid_png(picture)
        if fault:
            faults.append(f"image {number} of {PAGE_NAME} is not a valid PNG: {fault}")
        pictures.append(picture)
    with open(os.path.join(root, "docs", "guide-ja.md"), encoding="utf-8") as file:
        shown = GUIDE_IMAGE.findall(file.read())
    screenshots = []
    for name in shown:
        with open(os.path.join(root, "docs", name), "rb") as file:
            screenshots.append(file.read())
    if pictures != screenshots:
        faults.append(f"the images of {PAGE_NAME} are not the screenshots the guide shows ({', '.join(shown)})")

    page_text = "".join(reader.text)
    for leftover in ("![", "](", "```", "|---"):
        if leftover in page_text:
            faults.append(f"{PAGE_NAME} still holds the Markdown {leftover!r}")
    for message in messages:
        if message not in page_text:
            faults.append(f"{PAGE_NAME} lost the message text {message!r}")
    return faults


def plain_text_faults(name, data):
    """The text of a file for Notepad, and what is wrong with its form."""
    faults = []
    if not data.startswith(BOM):
        faults.append(f"{name} does not start with the UTF-8 byte-order mark")
    try:
        text = data[len(BOM) :].decode("utf-8")
    except UnicodeDecodeError as error:
        faults.append(f"{name} is not valid UTF-8: {error}")
        text = data.decode("utf-8", "replace")
    if not data.endswith(b"\r\n"):
        faults.append(f"the last line of {name} does not end with CR LF")
    for number, line in enumerate(data.split(b"\r\n"), 1):
        if b"\r" in line or b"\n" in line:
            faults.append(f"line {number} of {name} has a line end that is not CR LF")
            break
    for leftover in ("![", "](", "<!--", "```", "|---"):
        if leftover in text or leftover in joined(text):
            faults.append(f"{name} still holds the Markdown {leftover!r}")
    return text, faults


def changes_faults(root, version, data):
    """The change history in the source and in the package has an entry for VERSION."""
    text, faults = plain_text_faults(CHANGES_NAME, data)
    with open(os.path.join(root, "docs", "changes-ja.md"), encoding="utf-8") as file:
        changes = file.read()
    faults += layout_faults(CHANGES_NAME, text, changes)
    entry = re.search(rf"^## {re.escape(version)}(?![\d.])[^\n]*\n(.*?)(?=^## |\Z)", changes, re.MULTILINE | re.DOTALL)
    if not entry or not entry.group(1).strip():
        faults.append(f"docs/changes-ja.md has no entry for version {version} (a heading '## {version}' and what changed)")
    newest = re.search(r"^## (\d+(?:\.\d+)*)", changes, re.MULTILINE)
    if newest and newest.group(1) != version:
        faults.append(f"the newest entry of docs/changes-ja.md is {newest.group(1)}, but app/version.h gives {version}")
    # A heading of the second level in plain text: its title, then a rule.
    if not re.search(rf"^{re.escape(version)}(?![\d.]).*\r\n-+\r\n", text, re.MULTILINE):
        faults.append(f"{CHANGES_NAME} has no entry for version {version}")
    return faults


def text_faults(root, guide, messages):
    text, faults = plain_text_faults(TEXT_NAME, guide)
    with open(os.path.join(root, "docs", "guide-ja.md"), encoding="utf-8") as file:
        faults += layout_faults(TEXT_NAME, text, file.read())
    text = joined(text)
    for placeholder in re.findall(r"[(（]画面[:：][^)）]*[)）]", text):
        faults.append(f"{TEXT_NAME} still holds the placeholder {placeholder!r}")
    if PAGE_NAME not in text:
        faults.append(f"{TEXT_NAME} does not point to {PAGE_NAME} for the pictures")
    for message in messages:
        if message not in text:
            faults.append(f"{TEXT_NAME} lost the message text {message!r}")
    return faults


def check(root, built_exe, folder):
    sys.path.insert(0, os.path.join(root, "tests", "guide"))
    import guide_messages

    messages = sorted(guide_messages.collect_messages(root))
    faults = []
    version = version_parts(root, ("MAJOR", "MINOR", "PATCH"))
    resource_version = version_parts(root, ("MAJOR", "MINOR", "PATCH", "BUILD"))
    zip_name = f"Qorvex-{version}.zip"
    zip_path = os.path.join(folder, zip_name)
    found = sorted(os.listdir(folder)) if os.path.isdir(folder) else []
    if found != [zip_name, zip_name + ".sha256"]:
        return [f"{folder} holds {found}, expected {[zip_name, zip_name + '.sha256']}"]

    with open(zip_path, "rb") as file:
        package_bytes = file.read()
    try:
        entries = raw_entries(package_bytes)
    except (ValueError, struct.error) as error:
        return [f"{zip_name} is no sound zip: {error}"]
    names = []
    for entry in entries:
        name, faults_of_name = name_faults(entry)
        names.append(name)
        faults += faults_of_name
    if sorted(names, key=str) != sorted(EXPECTED_NAMES):
        return faults + [f"{zip_name} holds {names}, expected {EXPECTED_NAMES}"]
    listed = unzip_names(zip_path)
    if sorted(listed) != sorted(EXPECTED_NAMES):
        faults.append(f"unzip -l lists {listed}, expected {EXPECTED_NAMES}")

    # Python's zipfile reads the contents, the names taken as code page 932.
    try:
        with zipfile.ZipFile(zip_path, metadata_encoding="cp932") as package:
            bad = package.testzip()
            if bad:
                faults.append(f"{bad} in {zip_name} is damaged")
            exe, page, guide, changes = (package.read(name) for name in EXPECTED_NAMES)
    except (zipfile.BadZipFile, zlib.error) as error:
        return faults + [f"{zip_name} is damaged: {error}"]
    with open(built_exe, "rb") as file:
        if exe != file.read():
            faults.append(f"{EXE_NAME} in {zip_name} differs from {built_exe}")
    # The version resource's texts are UTF-16.
    if resource_version.encode("utf-16-le") not in exe:
        faults.append(f"the version resource of {EXE_NAME} does not read {resource_version}")
    faults += page_faults(root, page, messages)
    faults += text_faults(root, guide, messages)
    faults += changes_faults(root, version, changes)
    faults += version_faults(root, version, resource_version)
    faults += example_faults(root)

    with open(zip_path + ".sha256", encoding="ascii") as file:
        checksum = file.read()
    expected = f"{hashlib.sha256(package_bytes).hexdigest()}  {zip_name}\n"
    if checksum != expected:
        faults.append(f"{zip_name}.sha256 reads {checksum!r}, expected {expected!r}")
    return faults


def main(arguments):
    if len(arguments) != 3:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    faults = check(*arguments)
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        return 1
    print(f"the release package in {arguments[2]} is sound")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
