#!/usr/bin/env python3
"""Checks the release package that scripts/release.sh wrote: its name carries
the version of app/version.h; it holds exactly the built Qorvex.exe, whose
version resource reads the same version, and 使い方.txt; 使い方.txt is stored under a UTF-8 name, starts with the UTF-8
byte-order mark, is valid UTF-8, ends every line with CR LF, keeps every
message text of the program and no Markdown syntax; the .sha256 file names the
package and matches it.

Usage: check_package.py SOURCE_ROOT BUILT_EXE RELEASE_FOLDER
"""

import hashlib
import os
import re
import sys
import zipfile

UTF8_NAME_FLAG = 0x800
BOM = b"\xef\xbb\xbf"


def version_parts(root, parts):
    with open(os.path.join(root, "app", "version.h"), encoding="utf-8") as file:
        header = file.read()
    return ".".join(
        re.search(rf"^#define QORVEX_VERSION_{part} (\d+)", header, re.MULTILINE).group(1) for part in parts
    )


def check(root, built_exe, folder):
    sys.path.insert(0, os.path.join(root, "tests", "guide"))
    import guide_messages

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
    with zipfile.ZipFile(zip_path) as package:
        bad = package.testzip()
        if bad:
            faults.append(f"{bad} in {zip_name} is damaged")
        entries = {entry.filename: entry for entry in package.infolist()}
        if sorted(entries) != sorted(["Qorvex.exe", "使い方.txt"]):
            return faults + [f"{zip_name} holds {sorted(entries)}"]
        exe = package.read("Qorvex.exe")
        with open(built_exe, "rb") as file:
            if exe != file.read():
                faults.append(f"Qorvex.exe in {zip_name} differs from {built_exe}")
        # The version resource's texts are UTF-16.
        if resource_version.encode("utf-16-le") not in exe:
            faults.append(f"the version resource of Qorvex.exe does not read {resource_version}")
        guide_entry = entries["使い方.txt"]
        if not guide_entry.flag_bits & UTF8_NAME_FLAG:
            faults.append("使い方.txt is not stored under a UTF-8 name (flag bit 11)")
        guide = package.read(guide_entry)

    if not guide.startswith(BOM):
        faults.append("使い方.txt does not start with the UTF-8 byte-order mark")
    try:
        text = guide[len(BOM) :].decode("utf-8")
    except UnicodeDecodeError as error:
        faults.append(f"使い方.txt is not valid UTF-8: {error}")
        text = guide.decode("utf-8", "replace")
    if not guide.endswith(b"\r\n"):
        faults.append("the last line of 使い方.txt does not end with CR LF")
    for number, line in enumerate(guide.split(b"\r\n"), 1):
        if b"\r" in line or b"\n" in line:
            faults.append(f"line {number} of 使い方.txt has a line end that is not CR LF")
            break
    for leftover in ("![", "](", "<!--", "```", "|---"):
        if leftover in text:
            faults.append(f"使い方.txt still holds the Markdown {leftover!r}")
    for message in sorted(guide_messages.collect_messages(root)):
        if message not in text:
            faults.append(f"使い方.txt lost the message text {message!r}")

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
