"""Runs lupdate over the sources into copies of the .ts files and fails on any
entry that is unfinished, vanished or obsolete, and on any warning of lupdate
(a text it cannot take from the sources).

usage: check_complete.py <lupdate> <sources.lst> <include dir> <ts file>..."""

import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def main():
    lupdate, sources, include, *ts_files = sys.argv[1:]
    problems = []
    with tempfile.TemporaryDirectory() as tmp:
        copies = []
        for ts in ts_files:
            copy = os.path.join(tmp, os.path.basename(ts))
            shutil.copyfile(ts, copy)
            copies.append(copy)
        run = subprocess.run([lupdate, "-locations", "none", "-I", include, "@" + sources,
                              "-ts", *copies], capture_output=True, text=True)
        if run.returncode != 0:
            problems.append(f"lupdate failed ({run.returncode}): {run.stderr.strip()}")
        for line in (run.stdout + run.stderr).splitlines():
            if "warning" in line.lower() or "error" in line.lower():
                problems.append(f"lupdate: {line.strip()}")
        for copy in copies:
            name = os.path.basename(copy)
            for context in ET.parse(copy).getroot().iter("context"):
                cname = context.findtext("name")
                for message in context.iter("message"):
                    kind = message.find("translation").get("type")
                    text = message.find("translation").text or ""
                    if kind in ("unfinished", "vanished", "obsolete") or not text:
                        problems.append(f"{name}: {kind or 'empty'}: {cname}: "
                                        f"{message.findtext('source')!r}")
    for p in problems:
        print(p)
    print(f"{len(ts_files)} translations checked, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
