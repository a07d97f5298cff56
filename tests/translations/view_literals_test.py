#!/usr/bin/python3
"""No text a learner sees leaves the program's sources untranslated.

A literal handed to a widget's text, tool-tip, accessible name or description, title, a menu
item, a table heading, a screen-reader announcement or a message box must go through tr() (or
QCoreApplication::translate), or, in the logic, be marked with TABULON_TR; a form's texts must
not be marked notr. Prints each place that breaks the rule.
Usage: view_literals_test.py SOURCE_DIR
"""

import pathlib
import re
import subprocess
import sys

SINKS = (r"setText|setToolTip|setAccessibleName|setAccessibleDescription|setWindowTitle|"
         r"setPlaceholderText|setStatusTip|setWhatsThis|setTitle|setLabelText|addAction|addItem|"
         r"announce|setMessage|setHorizontalHeaderLabels|information|warning|error|titled|"
         r"question|warningAndWait|showResult")
CONSTRUCTED = r"new\s+(?:QLabel|QPushButton|QCheckBox|QGroupBox|QRadioButton|QAction|QToolButton)"
WRAPPERS = r"(?:QStringLiteral|QString::fromUtf8|QString::fromLatin1|QLatin1String|QString)"
# A call whose first argument, or a later one for titled boxes, is a bare literal with a letter.
CALL = re.compile(r"(?:\b(?:" + SINKS + r")|" + CONSTRUCTED + r")\s*\(\s*(?:" + WRAPPERS +
                  r"\s*\(\s*)?(?:[^()\"]*,\s*)?\"((?:[^\"\\]|\\.)*[A-Za-z](?:[^\"\\]|\\.)*)\"")
# Texts that are not words: addresses, icons, style names.
NOT_WORDS = re.compile(r"^(?::/|https?://|[A-Za-z]+\.(?:svg|png|wav)$)")
SKIPPED = ("tests/", "bench/", "service/", "scripts/")


def sources(root):
    listed = subprocess.run(
        ["git", "ls-files", "--cached", "--others", "--exclude-standard", "--", "*.cpp", "*.h",
         "*.ui"], cwd=root, check=True, capture_output=True, text=True).stdout.split()
    return [name for name in listed if not name.startswith(SKIPPED)]


def main():
    root = pathlib.Path(sys.argv[1])
    faults = []
    for name in sources(root):
        text = (root / name).read_text(encoding="utf-8")
        if name.endswith(".ui"):
            for number, line in enumerate(text.splitlines(), 1):
                if 'notr="true"' in line and re.search(r"[A-Za-z]", line.split(">", 1)[-1]):
                    faults.append(f"{name}:{number}: a form's text marked notr")
            continue
        for number, line in enumerate(text.splitlines(), 1):
            stripped = line.strip()
            if stripped.startswith("//"):
                continue
            for match in CALL.finditer(line):
                literal = match.group(1)
                if not NOT_WORDS.search(literal):
                    faults.append(f'{name}:{number}: "{literal}" is shown untranslated')
    for fault in faults:
        print(fault)
    if faults:
        return 1
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
