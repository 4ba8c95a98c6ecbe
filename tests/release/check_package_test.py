#!/usr/bin/env python3
"""check_package.py on a sound package and on packages with one fault each."""

import base64
import hashlib
import os
import shutil
import struct
import sys
import tempfile
import unittest
import zipfile

import check_package

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "scripts"))
import release_package  # noqa: E402

RESOURCE_VERSION = check_package.version_parts(ROOT, ("MAJOR", "MINOR", "PATCH", "BUILD"))
EXE = b"MZ built program " + RESOURCE_VERSION.encode("utf-16-le")
STAMP = (2026, 1, 5, 9, 30, 0)
GUIDE_NAME = "使い方.txt"
PAGE_NAME = "使い方.html"
CHANGES_NAME = "変更履歴.txt"
VERSION = check_package.version_parts(ROOT, ("MAJOR", "MINOR", "PATCH"))


def png_chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", check_package.zlib.crc32(kind + body))


def data_uri(picture):
    return b"data:image/png;base64," + base64.b64encode(picture)


class CheckPackage(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)
        self.exe = os.path.join(self.folder.name, "Qorvex.exe")
        with open(self.exe, "wb") as file:
            file.write(EXE)
        with open(os.path.join(ROOT, "docs", "guide-ja.md"), encoding="utf-8") as file:
            markdown = file.read()
        self.guide = release_package.guide_file_bytes(markdown)
        self.page = release_package.guide_page_bytes(markdown, os.path.join(ROOT, "docs"))
        with open(os.path.join(ROOT, "docs", "changes-ja.md"), encoding="utf-8") as file:
            self.changes_markdown = file.read()
        self.changes = release_package.guide_file_bytes(self.changes_markdown, pictures_note=False)
        with open(os.path.join(ROOT, "docs", "main-window-size-pane.png"), "rb") as file:
            self.first_screenshot = file.read()
        with open(os.path.join(ROOT, "docs", "stage-window.png"), "rb") as file:
            self.other_screenshot = file.read()
        self.name = f"Qorvex-{release_package.read_version(ROOT)}.zip"

    def release(self):
        release = os.path.join(self.folder.name, "release")
        os.makedirs(release)
        return release, os.path.join(release, self.name)

    def finish(self, release, path, checksum=None):
        with open(path, "rb") as file:
            digest = checksum or hashlib.sha256(file.read()).hexdigest()
        with open(path + ".sha256", "w") as file:
            file.write(f"{digest}  {self.name}\n")
        return check_package.check(ROOT, self.exe, release)

    def write(self, exe=EXE, guide=None, page=None, changes=None, names=None, checksum=None):
        """A package as release_package writes it, with one part changed:
        NAMES maps a name to the (stored name, extra field) to write for it."""
        contents = [
            ("Qorvex.exe", exe),
            (PAGE_NAME, self.page if page is None else page),
            (GUIDE_NAME, self.guide if guide is None else guide),
            (CHANGES_NAME, self.changes if changes is None else changes),
        ]
        files = []
        for name, data in contents:
            stored = (names or {}).get(name) or release_package.stored_name_fields(name)
            files.append(stored + (data,))
        release, path = self.release()
        with open(path, "wb") as file:
            file.write(release_package.zip_bytes(files, STAMP))
        return self.finish(release, path, checksum)

    def write_with_python_zipfile(self):
        """The package as Python's zipfile writes it: UTF-8 names, flag bit 11."""
        release, path = self.release()
        with zipfile.ZipFile(path, "w") as package:
            package.writestr("Qorvex.exe", EXE)
            package.writestr(PAGE_NAME, self.page)
            package.writestr(GUIDE_NAME, self.guide)
            package.writestr(CHANGES_NAME, self.changes)
        return self.finish(release, path)

    def test_the_package_that_release_package_writes_is_sound(self):
        release = os.path.join(self.folder.name, "release")
        self.assertEqual(release_package.main([ROOT, self.exe, release]), 0)
        self.assertEqual(check_package.check(ROOT, self.exe, release), [])

    def test_the_same_sources_give_the_same_package(self):
        packages = []
        for run in ("first", "second"):
            release = os.path.join(self.folder.name, run)
            os.environ["SOURCE_DATE_EPOCH"] = "1767605400"
            try:
                self.assertEqual(release_package.main([ROOT, self.exe, release]), 0)
            finally:
                del os.environ["SOURCE_DATE_EPOCH"]
            with open(os.path.join(release, self.name), "rb") as file:
                packages.append(file.read())
        self.assertEqual(packages[0], packages[1])

    def test_python_zipfile_names_are_refused(self):
        faults = self.write_with_python_zipfile()
        for fault in ("flag bit 11", "holds"):
            with self.subTest(fault=fault):
                self.assertTrue(any(fault in f for f in faults), faults)

    def test_each_fault_is_named(self):
        cp932_name = GUIDE_NAME.encode("cp932")
        png = self.first_screenshot
        # A PNG whose IDAT chunk holds one byte less than its length says.
        idat = png.index(b"IDAT") - 4
        cut_png = png[: idat + 8] + png[idat + 9 :]
        tiny_png = check_package.PNG_SIGNATURE + png_chunk(b"IHDR", struct.pack(">IIBBBBB", 0, 1, 8, 0, 0, 0, 0))
        tiny_png += png_chunk(b"IDAT", b"") + png_chunk(b"IEND", b"")
        first_image = data_uri(png)
        self.assertIn(first_image, self.page)
        cases = [
            ({"exe": b"MZ another program"}, "differs from"),
            ({"exe": b"MZ another program"}, "version resource"),
            # The plain text.
            ({"guide": self.guide[3:]}, "byte-order mark"),
            ({"guide": self.guide.replace(b"\r\n", b"\n")}, "CR LF"),
            ({"guide": self.guide + b"\x82\xa0\r\n"}, "not valid UTF-8"),
            ({"guide": self.guide.replace("入力を確認して下さい".encode(), b"")}, "使い方.txt lost the message text"),
            ({"guide": self.guide + "![画面](a.png)\r\n".encode()}, "使い方.txt still holds the Markdown"),
            ({"guide": self.guide + "(画面: ステージ画面)\r\n".encode()}, "placeholder"),
            ({"guide": self.guide.replace(PAGE_NAME.encode(), b"guide.html")}, "does not point to"),
            ({"guide": self.guide + ("あ" * 39 + "\r\n").encode()}, "使い方.txt is 78 columns wide"),
            ({"guide": self.guide + "キー | 働き\r\n-----+-----\r\nTab  | 次へ\r\n".encode()}, "lays a table out"),
            ({"guide": self.guide + "| キー | 働き |\r\n".encode()}, "lays a table out"),
            # The change history.
            ({"changes": self.changes + ("い" * 40 + "\r\n").encode()}, "変更履歴.txt is 80 columns wide"),
            ({"changes": self.changes.replace(f"\r\n{VERSION}\r\n".encode(), b"\r\n0.9.0\r\n")}, "変更履歴.txt has no entry"),
            ({"changes": self.changes[3:]}, "変更履歴.txt does not start with the UTF-8 byte-order mark"),
            ({"changes": self.changes.replace(b"\r\n", b"\n")}, "変更履歴.txt does not end with CR LF"),
            # The names.
            ({"names": {GUIDE_NAME: (b"guide.txt", b"")}}, "holds"),
            ({"names": {GUIDE_NAME: (cp932_name, b"")}}, "no Unicode Path extra field"),
            ({"names": {GUIDE_NAME: (cp932_name, b"")}}, "unzip -l lists"),
            (
                {"names": {GUIDE_NAME: (cp932_name, release_package.unicode_path_field(b"guide.txt", GUIDE_NAME))}},
                "CRC-32",
            ),
            (
                {"names": {GUIDE_NAME: (cp932_name, release_package.unicode_path_field(cp932_name, "説明.txt"))}},
                "Unicode Path extra field of the central directory names",
            ),
            (
                {"names": {GUIDE_NAME: (cp932_name, b"\x75\x70\x05\x00\x02" + cp932_name[:4])}},
                "not of version 1",
            ),
            ({"names": {GUIDE_NAME: (cp932_name, b"\x75\x70\x40\x00\x01")}}, "malformed"),
            # The page.
            ({"page": self.page.replace(b'<meta charset="utf-8">', b"")}, "meta charset"),
            ({"page": self.page.replace(first_image, b"main-window-size-pane.png")}, "refers to a file outside"),
            ({"page": self.page.replace(first_image, data_uri(cut_png))}, "is not a valid PNG"),
            ({"page": self.page.replace(first_image, data_uri(tiny_png))}, "an empty picture"),
            ({"page": self.page.replace(first_image, b"data:image/png;base64,iVBOR*")}, "not valid base64"),
            ({"page": self.page.replace(first_image, data_uri(png[::-1]))}, "no PNG signature"),
            ({"page": self.page.replace(first_image, data_uri(self.other_screenshot))}, "not the screenshots the guide"),
            ({"page": self.page.replace(b"</head>", b'<link rel="stylesheet" href="guide.css"></head>')}, "outside"),
            ({"page": self.page.replace(b"</style>", b"body { background: url(paper.png); }</style>")}, "in its style"),
            ({"page": self.page.replace(b'href="#11-', b'href="#eleven-', 1)}, "which it does not hold"),
            ({"page": self.page.replace("入力を確認して下さい".encode(), b"")}, "使い方.html lost the message text"),
            ({"page": self.page + b"\x82\xa0"}, "使い方.html is not valid UTF-8"),
            ({"checksum": "0" * 64}, ".sha256 reads"),
        ]
        for change, fault in cases:
            with self.subTest(fault=fault):
                self.setUp()
                faults = self.write(**change)
                self.assertTrue(any(fault in f for f in faults), faults)

    def test_a_long_line_is_wrapped_as_a_japanese_text_is(self):
        line = "・" + "あいうえお、かきくけこ。" * 8 + "Stage　表示 のあと 150 % です。"
        lines = release_package.wrapped(line)
        self.assertGreater(len(lines), 2)
        for part in lines:
            self.assertLessEqual(check_package.display_width(part.rstrip(" ")), 76, part)
        for part in lines[1:]:
            # Under the text after the mark; no line starts with a comma or a stop.
            self.assertTrue(part.startswith("  ") and part[2] != " ", part)
            self.assertNotIn(part[2], "、。", part)
        self.assertEqual(check_package.joined("\r\n".join(lines)), line)
        self.assertNotIn("150 \r\n", "\r\n".join(release_package.wrapped("あ" * 35 + "150 % です")))

    def test_a_file_name_in_its_brackets_is_not_parted(self):
        line = "・" + "あ" * 34 + "「使い方.html」を開きます。"
        lines = release_package.wrapped(line)
        self.assertTrue(any("「使い方.html」" in part for part in lines), lines)
        self.assertEqual(check_package.joined("\r\n".join(lines)), line)

    def test_a_word_longer_than_the_line_is_broken_where_the_line_is_full(self):
        line = "C:\\" + "x" * 100
        lines = release_package.wrapped(line)
        self.assertEqual([len(part) for part in lines], [76, len(line) - 76])

    def test_tables_are_lists(self):
        text = release_package.guide_text("| キー | 働き |\n|---|---|\n| Tab | 次の欄へ進みます |\n")
        self.assertEqual(text, ["・Tab", "    働き: 次の欄へ進みます"])

    def source_root(self, changes, guide=None):
        """A copy of the sources that the package is made from, with CHANGES
        as the change history (and GUIDE as the guide)."""
        root = os.path.join(self.folder.name, "source")
        os.makedirs(os.path.join(root, "app"))
        shutil.copy(os.path.join(ROOT, "app", "version.h"), os.path.join(root, "app"))
        shutil.copy(os.path.join(ROOT, "README.md"), root)
        shutil.copytree(os.path.join(ROOT, "docs"), os.path.join(root, "docs"))
        with open(os.path.join(root, "docs", "changes-ja.md"), "w", encoding="utf-8") as file:
            file.write(changes)
        if guide is not None:
            with open(os.path.join(root, "docs", "guide-ja.md"), "w", encoding="utf-8") as file:
                file.write(guide)
        return root

    def test_a_version_written_out_by_an_earlier_release_is_named(self):
        with open(os.path.join(ROOT, "docs", "guide-ja.md"), encoding="utf-8") as file:
            guide = file.read()
        self.assertEqual(check_package.version_faults(ROOT, VERSION, RESOURCE_VERSION), [])
        mentions = [
            (f'"program":"Qorvex {VERSION}"', '"program":"Qorvex 1.1.9"', "program as 1.1.9"),
            (f'`"Qorvex {VERSION}"`', '`"Qorvex 1.1.9"`', "program as 1.1.9"),
            (f"Qorvex-{VERSION}.zip", "Qorvex-1.1.9.zip", "zip's name as 1.1.9"),
            (f"`{RESOURCE_VERSION}`", "`1.1.9.0`", "file version as 1.1.9.0"),
        ]
        for current, earlier, fault in mentions:
            with self.subTest(mention=current):
                self.setUp()
                self.assertIn(current, guide)
                root = self.source_root(self.changes_markdown, guide.replace(current, earlier, 1))
                faults = check_package.version_faults(root, VERSION, RESOURCE_VERSION)
                self.assertTrue(any(fault in f and "guide-ja.md" in f for f in faults), faults)

    def test_the_guide_quotes_the_caller_example_as_it_is(self):
        self.assertEqual(check_package.example_faults(ROOT), [])
        with open(os.path.join(ROOT, "docs", "guide-ja.md"), encoding="utf-8") as file:
            guide = file.read()
        line = "#define LOOK_AGAIN_MILLISECONDS 200\n"
        self.assertEqual(guide.count(line), 1)
        root = self.source_root(self.changes_markdown, guide.replace(line, "#define LOOK_AGAIN_MILLISECONDS 100\n"))
        faults = check_package.example_faults(root)
        self.assertTrue(any("does not quote docs/examples/caller.c" in f for f in faults), faults)

    def test_a_newer_entry_than_the_version_is_named(self):
        newer = self.changes_markdown.replace(f"\n## {VERSION}\n", f"\n## 9.9.9\n\n- 次の版\n\n## {VERSION}\n", 1)
        self.assertNotEqual(newer, self.changes_markdown)
        root = self.source_root(newer)
        faults = check_package.changes_faults(root, VERSION, self.changes)
        self.assertTrue(any("newest entry of docs/changes-ja.md is 9.9.9" in f for f in faults), faults)

    def test_a_version_without_an_entry_is_neither_packed_nor_passed(self):
        earlier = self.changes_markdown.replace(f"\n## {VERSION}\n", "\n## 0.9.0\n")
        empty = self.changes_markdown.split(f"\n## {VERSION}\n")[0] + f"\n## {VERSION}\n\n"
        longer = self.changes_markdown.replace(f"\n## {VERSION}\n", f"\n## {VERSION}1\n")
        self.assertNotEqual(earlier, self.changes_markdown)
        for name, changes in (("another version", earlier), ("an empty entry", empty), ("a longer number", longer)):
            with self.subTest(changes=name):
                self.setUp()
                root = self.source_root(changes)
                with self.assertRaises(SystemExit) as refused:
                    release_package.package_files(root, EXE)
                self.assertIn(f"no entry for version {VERSION}", str(refused.exception))
                faults = check_package.changes_faults(root, VERSION, self.changes)
                self.assertTrue(any("docs/changes-ja.md has no entry" in f for f in faults), faults)

    def test_the_entry_of_this_version_is_packed(self):
        self.assertIn(f"\r\n{VERSION}\r\n-----".encode(), self.changes)
        self.assertEqual(check_package.changes_faults(ROOT, VERSION, self.changes), [])

    def test_a_package_written_here_with_no_change_is_sound(self):
        # The fixture of the cases above is itself sound: each case's fault is its change's.
        self.assertEqual(self.write(), [])


if __name__ == "__main__":
    unittest.main()
