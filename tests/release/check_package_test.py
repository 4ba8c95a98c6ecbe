#!/usr/bin/env python3
"""check_package.py on a sound package and on packages with one fault each."""

import hashlib
import os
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


class CheckPackage(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)
        self.exe = os.path.join(self.folder.name, "Qorvex.exe")
        with open(self.exe, "wb") as file:
            file.write(EXE)
        with open(os.path.join(ROOT, "docs", "guide-ja.md"), encoding="utf-8") as file:
            self.guide = release_package.guide_file_bytes(file.read())
        self.name = f"Qorvex-{release_package.read_version(ROOT)}.zip"

    def write(self, exe=EXE, guide=None, guide_name="使い方.txt", checksum=None):
        release = os.path.join(self.folder.name, "release")
        os.makedirs(release)
        path = os.path.join(release, self.name)
        with zipfile.ZipFile(path, "w") as package:
            package.writestr("Qorvex.exe", exe)
            package.writestr(guide_name, self.guide if guide is None else guide)
        with open(path, "rb") as file:
            digest = checksum or hashlib.sha256(file.read()).hexdigest()
        with open(path + ".sha256", "w") as file:
            file.write(f"{digest}  {self.name}\n")
        return check_package.check(ROOT, self.exe, release)

    def test_the_package_that_release_package_writes_is_sound(self):
        release = os.path.join(self.folder.name, "release")
        self.assertEqual(release_package.main([ROOT, self.exe, release]), 0)
        self.assertEqual(check_package.check(ROOT, self.exe, release), [])

    def test_each_fault_is_named(self):
        cases = [
            ({"exe": b"MZ another program"}, "differs from"),
            ({"exe": b"MZ another program"}, "version resource"),
            ({"guide": self.guide[3:]}, "byte-order mark"),
            ({"guide": self.guide.replace(b"\r\n", b"\n")}, "CR LF"),
            ({"guide": self.guide + b"\x82\xa0\r\n"}, "not valid UTF-8"),
            ({"guide": self.guide.replace("入力を確認して下さい".encode(), b"")}, "lost the message text"),
            ({"guide": self.guide + "![画面](a.png)\r\n".encode()}, "Markdown"),
            ({"checksum": "0" * 64}, ".sha256 reads"),
            ({"guide_name": "guide.txt"}, "holds"),
        ]
        for change, fault in cases:
            with self.subTest(fault=fault):
                self.setUp()
                faults = self.write(**change)
                self.assertTrue(any(fault in f for f in faults), faults)


if __name__ == "__main__":
    unittest.main()
