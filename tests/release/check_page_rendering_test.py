#!/usr/bin/env python3
"""check_page_rendering.py on the guide's page as release_package.py makes
it, and on that page with one fault each, rendered in headless chromium."""

import base64
import os
import sys
import unittest

import check_page_rendering

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "scripts"))
import release_package  # noqa: E402

PACKAGE = {"Qorvex.exe", "使い方.html", "使い方.txt", "変更履歴.txt"}
# A PNG signature and nothing after it: no browser decodes it.
BROKEN_PNG = b"data:image/png;base64," + base64.b64encode(b"\x89PNG\r\n\x1a\n")


def with_style(page, rules):
    """PAGE with RULES after its own, as a later change of its style would be."""
    return page.replace(b"</style>", rules.encode("utf-8") + b"</style>", 1)


def with_body_start(page, markup):
    return page.replace(b"<body>\n", b"<body>\n" + markup.encode("utf-8"), 1)


class CheckPageRendering(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with open(os.path.join(ROOT, "docs", "guide-ja.md"), encoding="utf-8") as file:
            cls.page = release_package.guide_page_bytes(file.read(), os.path.join(ROOT, "docs"))

    def test_the_guide_page_renders_soundly_at_both_widths(self):
        self.assertEqual(check_page_rendering.page_faults(self.page, PACKAGE), [])

    def test_each_fault_is_named(self):
        first_image = self.page.index(b"data:image/png;base64,")
        first_image_end = self.page.index(b'"', first_image)
        cases = [
            # The JSON examples wrapped as the page once showed them.
            (with_style(self.page, "pre, pre code { white-space: pre-wrap; }"), "code block wraps"),
            # The exit codes' header broken as "終了コー／ド".
            (with_style(self.page, "th { white-space: normal; }"), "table header broken inside a word"),
            (with_body_start(self.page, '<div style="width: 1000px">幅</div>'), "wider than the page"),
            (with_style(self.page, "pre { overflow-x: visible; }"), "wider than the page"),
            (self.page[:first_image] + BROKEN_PNG + self.page[first_image_end:], "image does not decode"),
            (self.page.replace(b'href="#11-', b'href="#eleven-', 1), "link leads nowhere"),
            (with_body_start(self.page, '<a href="guide.txt">文字だけの説明書</a>'), "no file of the package"),
            (with_body_start(self.page, "<h3>1. zip を確かめる</h3>"), "heading reads as a chapter number"),
        ]
        for page, fault in cases:
            with self.subTest(fault=fault):
                self.assertNotEqual(page, self.page)
                faults = check_page_rendering.page_faults(page, PACKAGE, widths=(800,))
                self.assertTrue(any(fault in f for f in faults), faults)

    def test_a_link_to_a_file_of_the_package_leads_somewhere(self):
        page = with_body_start(self.page, '<a href="使い方.txt">文字だけの説明書</a>')
        self.assertEqual(check_page_rendering.page_faults(page, PACKAGE, widths=(800,)), [])


if __name__ == "__main__":
    unittest.main()
