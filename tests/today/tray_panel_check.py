#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Today panel behind a real notification area at the bottom right of an X display: started shown, it
opens at its icon, not where the icon was before the tray took it in; grown by "Show More", it grows away
from the icon and the screen's edge and stays whole. Run on a display of its own (run-on-display); skipped
when no tray program is installed."""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77


def window_geometry(title):
    """(x, y, width, height) of the window titled so, or None while there is none."""
    found = subprocess.run(["xwininfo", "-name", title], capture_output=True, text=True)
    if found.returncode != 0:
        return None
    values = {}
    for key, name in [("x", "Absolute upper-left X"), ("y", "Absolute upper-left Y"), ("width", "Width"),
                      ("height", "Height")]:
        match = re.search(rf"{name}:\s+(-?\d+)", found.stdout)
        if not match:
            return None
        values[key] = int(match.group(1))
    return values["x"], values["y"], values["width"], values["height"]


def screen_size():
    found = subprocess.run(["xwininfo", "-root"], capture_output=True, text=True, check=True).stdout
    return (int(re.search(r"Width:\s+(\d+)", found).group(1)), int(re.search(r"Height:\s+(\d+)", found).group(1)))


def wait_for(predicate, seconds=15):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        result = predicate()
        if result:
            return result
        time.sleep(0.05)
    return predicate()


def main():
    panel_program = sys.argv[1]
    if shutil.which("trayer") is None:
        print("SKIPPED: no tray program (trayer) here; bash scripts/setup installs it")
        return SKIP
    failures = []

    def check(condition, what):
        print(("ok    " if condition else "FAIL  ") + what)
        if not condition:
            failures.append(what)

    folder = tempfile.mkdtemp(prefix="zentaro-tray-")
    environment = dict(os.environ, ZENTARO_GROUP_DIR=os.path.join(folder, "group"), XDG_RUNTIME_DIR=folder,
                       XDG_CONFIG_HOME=os.path.join(folder, "config"), LANGUAGE="", LC_ALL="C.UTF-8")
    tray = subprocess.Popen(["trayer", "--edge", "bottom", "--align", "right", "--widthtype", "request",
                             "--height", "32", "--SetDockType", "true"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    panel = None
    try:
        check(wait_for(lambda: window_geometry("panel") is not None), "the tray is shown")
        width, height = screen_size()
        panel = subprocess.Popen([panel_program, "--test-control"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                 stderr=subprocess.PIPE, env=environment, text=True)
        compact = wait_for(lambda: window_geometry("Zentaro Today"))
        check(compact is not None, "the panel opens")
        if compact:
            x, y, w, h = compact
            # The tray is 32 high at the bottom: the panel stands above it, at the right, on the screen.
            check(y + h <= height - 32 and y > height / 2, f"the panel opens above the icon at the bottom ({compact})")
            check(x + w <= width and x > width / 2, f"the panel opens at the right, where the icon is ({compact})")
            panel.stdin.write("expand\n")
            panel.stdin.flush()
            check(panel.stdout.readline().strip() == "ok", "Show More is pressed")
            # The window grows first and is moved after: what counts is where it ends.
            def grown_in_place():
                now = window_geometry("Zentaro Today")
                return now if now and now[3] > h and now[1] + now[3] == y + h else None

            grown = wait_for(grown_in_place, 5)
            last = window_geometry("Zentaro Today")
            check(last is not None and last[3] > h, f"the panel grows ({last})")
            check(grown is not None and grown[1] >= 0,
                  f"it grows upwards, its bottom staying above the icon ({last}, was {compact})")
    finally:
        if panel:
            panel.stdin.close()
            try:
                panel.wait(10)
            except subprocess.TimeoutExpired:
                panel.kill()
                panel.wait()
        tray.terminate()
        tray.wait()
        shutil.rmtree(folder, ignore_errors=True)
    print(f"{len(failures)} checks failed" if failures else "every check passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
