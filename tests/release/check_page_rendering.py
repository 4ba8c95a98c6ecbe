#!/usr/bin/env python3
"""Renders 使い方.html in a real browser, Debian's headless chromium, at
each width a clinic's screen may give it (800 and 1280 pixels), and names
what a reader would see wrong there:

- a block wider than the page, so that the page scrolls sideways (a block
  inside a <pre> that scrolls on its own is not counted);
- a code block whose lines wrap: its text has no line breaks of its own
  that the screen does not show;
- a table header broken inside a word (a line break that falls between two
  characters neither of which is a blank);
- a heading below a chapter's that starts with a number and a stop, which
  reads as a chapter's number;
- an image that does not decode;
- a link to a place in the page that no element names, or to a file that
  the package does not hold.

A script put into a copy of the page looks once the page has loaded and
writes what it found into the page, which chromium's --dump-dom prints.
The browser is the chromium on PATH, or the one QORVEX_CHROMIUM names.

Usage: check_page_rendering.py PAGE [PACKAGE_NAME...]
PAGE is the page's file or the release zip that holds 使い方.html; the names
the zip holds are the files the page may link to (PACKAGE_NAME for a page
given as a file).
"""

import html
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import zipfile

PAGE_NAME = "使い方.html"
WIDTHS = (800, 1280)
WINDOW_HEIGHT = 1000
# Long enough for the page and its pictures to load on a loaded machine;
# chromium's virtual time runs no longer than the page needs.
VIRTUAL_TIME_MS = 20000
BROWSER_TIMEOUT_S = 120
FINDINGS_ID = "qorvex-rendering-findings"

# Runs after the page and its pictures have loaded; writes a JSON list of
# findings, each [kind, what], and the width it saw.
CHECKING_SCRIPT = r"""
<script>
window.addEventListener("load", function () {
  var findings = [];
  var page = document.documentElement.clientWidth;
  function name(element) {
    var text = (element.textContent || "").replace(/\s+/g, " ").trim();
    return element.tagName.toLowerCase() + (element.id ? "#" + element.id : "") + " \"" + text.slice(0, 40) + "\"";
  }
  function scrollsOnItsOwn(element) {
    var style = getComputedStyle(element);
    return element.tagName === "PRE" && (style.overflowX === "auto" || style.overflowX === "scroll");
  }
  function insideScrollingPre(element) {
    for (var up = element.parentElement; up; up = up.parentElement) {
      if (scrollsOnItsOwn(up)) return true;
    }
    return false;
  }
  // The characters of a text and the line each is shown on, by the top of its box.
  function characterLines(element) {
    var characters = [];
    var walker = document.createTreeWalker(element, NodeFilter.SHOW_TEXT);
    for (var node = walker.nextNode(); node; node = walker.nextNode()) {
      for (var index = 0; index < node.data.length; index++) {
        var range = document.createRange();
        range.setStart(node, index);
        range.setEnd(node, index + 1);
        var boxes = range.getClientRects();
        if (boxes.length) characters.push({ character: node.data[index], top: Math.round(boxes[0].top) });
      }
    }
    return characters;
  }
  var shown = document.body.querySelectorAll("*");
  for (var i = 0; i < shown.length; i++) {
    var element = shown[i];
    if (element.tagName === "SCRIPT" || element.id === "%(findings)s" || insideScrollingPre(element)) continue;
    var box = element.getBoundingClientRect();
    if (box.width && box.right > page + 0.5) {
      findings.push(["wider than the page", name(element) + " reaches " + Math.round(box.right) + " px of " + page]);
    }
  }
  if (document.documentElement.scrollWidth > page) {
    findings.push(["wider than the page", "the page scrolls sideways: " + document.documentElement.scrollWidth + " px of " + page]);
  }
  var blocks = document.querySelectorAll("pre");
  for (var b = 0; b < blocks.length; b++) {
    var characters = characterLines(blocks[b]);
    var lines = 1, wrapped = 0;
    for (var c = 1; c < characters.length; c++) {
      if (characters[c - 1].character === "\n") { lines++; continue; }
      if (characters[c].character !== "\n" && characters[c].top > characters[c - 1].top) wrapped++;
    }
    if (wrapped) findings.push(["code block wraps", name(blocks[b]) + " wraps " + wrapped + " times"]);
  }
  var headers = document.querySelectorAll("th");
  for (var h = 0; h < headers.length; h++) {
    var letters = characterLines(headers[h]);
    for (var l = 1; l < letters.length; l++) {
      var before = letters[l - 1].character, after = letters[l].character;
      if (letters[l].top > letters[l - 1].top && !/\s/.test(before) && !/\s/.test(after)) {
        findings.push(["table header broken inside a word", name(headers[h]) + " breaks between \"" + before + "\" and \"" + after + "\""]);
      }
    }
  }
  var steps = document.querySelectorAll("h3, h4, h5, h6");
  for (var s = 0; s < steps.length; s++) {
    if (/^\s*\d+\s*[.．]/.test(steps[s].textContent)) {
      findings.push(["heading reads as a chapter number", name(steps[s])]);
    }
  }
  var images = document.images;
  for (var m = 0; m < images.length; m++) {
    if (!images[m].complete || !images[m].naturalWidth) {
      findings.push(["image does not decode", "image " + (m + 1) + " " + (images[m].alt || "")]);
    }
  }
  var files = [];
  var links = document.querySelectorAll("a[href]");
  for (var k = 0; k < links.length; k++) {
    var target = links[k].getAttribute("href");
    if (target.charAt(0) === "#") {
      var id = decodeURIComponent(target.slice(1));
      if (!document.getElementById(id) && !document.getElementsByName(id).length) {
        findings.push(["link leads nowhere", name(links[k]) + " to " + target]);
      }
    } else if (!/^(https?|mailto):/i.test(target)) {
      files.push(target);
    }
  }
  var out = document.createElement("pre");
  out.id = "%(findings)s";
  out.textContent = JSON.stringify({ width: window.innerWidth, findings: findings, files: files });
  document.body.appendChild(out);
});
</script>
""" % {"findings": FINDINGS_ID}


def browser():
    """The chromium to run: QORVEX_CHROMIUM, else the one on PATH."""
    named = os.environ.get("QORVEX_CHROMIUM")
    if named:
        return named
    for candidate in ("chromium", "chromium-browser"):
        found = shutil.which(candidate)
        if found:
            return found
    raise SystemExit("no chromium on PATH (Debian's package chromium) and QORVEX_CHROMIUM not set")


def rendered_findings(page, width, folder):
    """What the checking script found in PAGE (bytes) at WIDTH pixels."""
    copy = os.path.join(folder, f"page-{width}.html")
    with open(copy, "wb") as file:
        file.write(page.replace(b"</body>", CHECKING_SCRIPT.encode("utf-8") + b"</body>", 1))
    profile = tempfile.mkdtemp(prefix="profile-", dir=folder)
    command = [
        browser(),
        "--headless",
        "--disable-gpu",
        "--no-first-run",
        "--disable-background-networking",
        "--disable-component-update",
        "--disable-sync",
        f"--user-data-dir={profile}",
        f"--window-size={width},{WINDOW_HEIGHT}",
        f"--virtual-time-budget={VIRTUAL_TIME_MS}",
        "--dump-dom",
        "file://" + os.path.abspath(copy),
    ]
    if os.geteuid() == 0:
        # chromium's sandbox refuses to run as root.
        command.insert(1, "--no-sandbox")
    try:
        run = subprocess.run(command, capture_output=True, timeout=BROWSER_TIMEOUT_S, check=False)
    except subprocess.TimeoutExpired:
        raise SystemExit(f"chromium did not render the page at {width} px within {BROWSER_TIMEOUT_S} s")
    dom = run.stdout.decode("utf-8", "replace")
    match = re.search(rf'<pre id="{FINDINGS_ID}">(.*?)</pre>', dom, re.DOTALL)
    if not match:
        errors = run.stderr.decode("utf-8", "replace").strip().splitlines()[-5:]
        raise SystemExit(f"chromium (exit {run.returncode}) gave no findings at {width} px: {errors}")
    result = json.loads(html.unescape(match.group(1)))
    if result["width"] != width:
        raise SystemExit(f"chromium's window was {result['width']} px wide, not {width}")
    return result


def page_faults(page, package_names, widths=WIDTHS):
    """Each fault of PAGE as a reader sees it at each of WIDTHS, as text."""
    faults = []
    with tempfile.TemporaryDirectory(prefix="qorvex-page-") as folder:
        for width in widths:
            result = rendered_findings(page, width, folder)
            for kind, what in result["findings"]:
                faults.append(f"at {width} px: {kind}: {what}")
            for target in result["files"]:
                if target.split("#")[0] not in package_names:
                    faults.append(f"at {width} px: link leads nowhere: {target!r} is no file of the package")
    return faults


def page_and_names(path, names):
    if zipfile.is_zipfile(path):
        with zipfile.ZipFile(path, metadata_encoding="cp932") as package:
            return package.read(PAGE_NAME), set(package.namelist())
    with open(path, "rb") as file:
        return file.read(), set(names)


def main(arguments):
    if not arguments:
        print(__doc__.strip().splitlines()[-4], file=sys.stderr)
        return 2
    page, names = page_and_names(arguments[0], arguments[1:])
    faults = page_faults(page, names)
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        return 1
    print(f"{PAGE_NAME} renders soundly at {' and '.join(f'{w} px' for w in WIDTHS)}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
