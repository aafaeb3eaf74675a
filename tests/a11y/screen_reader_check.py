#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Uses one Zentaro window as a screen reader does, through AT-SPI alone.

Started by with-accessibility-bus on an X display of its own: it starts the program over a temporary shared
folder, reads the keys' names and roles, presses 12+3= through the keys' actions and waits for the event that
announces 15, walks the window with Tab and Shift+Tab, and, in the app, changes the decimals in the settings and
looks into the help's pictures. Exits 1 naming every check that failed.
"""

import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402
import pyatspi  # noqa: E402

KEY_NAMES = ["All Clear", "Percent", "Delete", "Divide", "7", "8", "9", "Multiply", "4", "5", "6", "Minus",
             "1", "2", "3", "Plus", "Change Sign", "0", "Decimal Point", "Equals"]
# What a user can act on: every one must be reached with Tab.
CONTROL_ROLES = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_LINK, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_COMBO_BOX,
                 pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_PAGE_TAB,
                 pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_SLIDER}
WAIT_SECONDS = 20


class CheckFailed(Exception):
    pass


failures = []


def check(condition, what):
    print(("ok    " if condition else "FAIL  ") + what, flush=True)
    if not condition:
        failures.append(what)
    return condition


def pump_until(predicate, seconds=WAIT_SECONDS):
    """Runs the event loop until predicate() holds or the time is up; returns whether it held."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        result = predicate()
        if result or time.monotonic() > deadline:
            return result
        context.iteration(False) or time.sleep(0.02)


def states(accessible):
    try:
        return accessible.getState()
    except Exception:
        return None


def has_state(accessible, state):
    found = states(accessible)
    return found is not None and found.contains(state)


def descendants(root, showing_only=True):
    """Every object below root in tree order (the order a screen reader's review reads)."""
    found = []
    stack = [root]
    while stack:
        node = stack.pop()
        try:
            children = [node.getChildAtIndex(i) for i in range(node.childCount)]
        except Exception:
            children = []
        for child in reversed(children):
            if child is None:
                continue
            if showing_only and not has_state(child, pyatspi.STATE_SHOWING):
                continue
            stack.append(child)
        if node is not root:
            found.append(node)
    # The stack is last in, first out: the reversal above keeps tree order.
    return found


def named(root, name, roles=None, showing_only=True):
    return [node for node in descendants(root, showing_only)
            if node.name == name and (roles is None or node.getRole() in roles)]


def one_named(root, name, roles=None):
    matches = []
    pump_until(lambda: matches.extend(named(root, name, roles)) or matches, WAIT_SECONDS)
    if not matches:
        raise CheckFailed(f'nothing named "{name}" is shown')
    return matches[0]


def whole_text(accessible):
    try:
        text = accessible.queryText()
    except NotImplementedError:
        return None
    return text.getText(0, text.characterCount)


def press(accessible):
    """Runs the object's press action (or its first), as a screen reader's activate command does."""
    action = accessible.queryAction()
    if action.nActions < 1:
        raise CheckFailed(f'"{accessible.name}" has no action')
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Press") if "Press" in names else 0)


def actions_of(accessible):
    try:
        action = accessible.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


class Events:
    """Records what a screen reader hears about: text and name changes, focus."""

    TYPES = ["object:text-changed:insert", "object:property-change:accessible-name",
             "object:state-changed:focused"]

    def __init__(self):
        self.seen = []
        for kind in self.TYPES:
            pyatspi.Registry.registerEventListener(self.record, kind)

    def record(self, event):
        try:
            source = event.source
            name = source.name
            role = source.getRole()
            text = whole_text(source) if kind_of(event) != "focus" else None
        except Exception:
            return
        self.seen.append((event.type, source, name, role, event.detail1, text))

    def focused(self):
        return [source for kind, source, _, _, detail, _ in self.seen
                if kind.startswith("object:state-changed:focused") and detail == 1]

    def clear(self):
        self.seen.clear()


def kind_of(event):
    return "focus" if str(event.type).startswith("object:state-changed:focused") else "other"


KEYSYMS = {"Tab": 0xff09, "Escape": 0xff1b, "Return": 0xff0d, "space": 0x20, "Menu": 0xff67, "F10": 0xffc7,
           "Right": 0xff53, "Left": 0xff51, "Down": 0xff54, "Up": 0xff52,
           "1": 0x31, "2": 0x32, "3": 0x33, "KP_Add": 0xffab, "equal": 0x3d}
# The X server's keycode of the left Shift key in its default keymap.
SHIFT_KEYCODE = 50


def press_keysym(name, shift=False):
    """Types one key on the X display through the accessibility registry, Shift held if asked."""
    if shift:
        pyatspi.Registry.generateKeyboardEvent(SHIFT_KEYCODE, None, pyatspi.KEY_PRESS)
    pyatspi.Registry.generateKeyboardEvent(KEYSYMS[name], None, pyatspi.KEY_SYM)
    if shift:
        pyatspi.Registry.generateKeyboardEvent(SHIFT_KEYCODE, None, pyatspi.KEY_RELEASE)


class Program:
    """One Zentaro program on this display over a shared folder of its own."""

    def __init__(self, command, folder):
        self.folder = folder
        environment = dict(os.environ, ZENTARO_GROUP_DIR=folder, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.process = subprocess.Popen(command, env=environment, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.PIPE, start_new_session=True)
        self.application = None

    def find_application(self):
        desktop = pyatspi.Registry.getDesktop(0)

        def look():
            for i in range(desktop.childCount):
                application = desktop.getChildAtIndex(i)
                try:
                    if application is not None and application.get_process_id() == self.process.pid:
                        self.application = application
                        return True
                except Exception:
                    continue
            return False

        if not pump_until(look):
            raise CheckFailed("the program never appeared on the accessibility bus")
        return self.application

    def window(self, title):
        found = []

        def look():
            for i in range(self.application.childCount):
                window = self.application.getChildAtIndex(i)
                if window is not None and window.name == title and has_state(window, pyatspi.STATE_SHOWING):
                    found.append(window)
                    return True
            return False

        if not pump_until(look):
            titles = [self.application.getChildAtIndex(i).name for i in range(self.application.childCount)]
            raise CheckFailed(f'no window titled "{title}" is shown (titles: {titles})')
        return found[0]

    def stop(self):
        if self.process.poll() is None:
            os.killpg(self.process.pid, signal.SIGTERM)
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                os.killpg(self.process.pid, signal.SIGKILL)
                self.process.wait()
        error = self.process.stderr.read().decode(errors="replace")
        self.process.stderr.close()
        return error


def extents(accessible):
    return accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)


def inside(inner, outer):
    x, y, width, height = inner
    left, top, outer_width, outer_height = outer
    return x >= left and y >= top and x + width <= left + outer_width and y + height <= top + outer_height


def screen_size():
    """The X screen's size in the program's own pixels (the display's divided by Qt's scale)."""
    found = re.search(r"Width: (\d+).*?Height: (\d+)", subprocess.run(["xwininfo", "-root"], capture_output=True,
                                                                   text=True).stdout, re.S)
    # Qt scales a window by its scale factor and by a font DPI set above 96, as desktops set it for large text.
    scale = float(os.environ.get("QT_SCALE_FACTOR", "1")) * float(os.environ.get("QT_FONT_DPI", "96")) / 96
    return (0, 0, int(int(found.group(1)) / scale), int(int(found.group(2)) / scale)) if found else None


def check_fits(window):
    """The window lies on its screen and every key lies whole inside the window."""
    screen = screen_size()
    frame = extents(window)
    if screen:
        check(inside(frame, screen), f"the window {frame} fits its screen {screen}")
    cut = [name for name in KEY_NAMES for key in named(window, name) if not inside(extents(key), frame)]
    check(not cut, f"every key lies whole inside the window (cut off: {cut})")


def check_keys(window):
    for name in KEY_NAMES:
        keys = named(window, name)
        check(len(keys) == 1 and keys[0].getRole() == pyatspi.ROLE_PUSH_BUTTON and "Press" in actions_of(keys[0]),
              f'the key "{name}" is one button with a Press action')


def result_object(window, prefix):
    """The calculator's object named "<prefix> <text>": the last in reading order, after the history's."""
    found = [node for node in descendants(window) if (node.name or "").startswith(prefix + " ")]
    return found[-1] if found else None


def check_calculation(window, events, prefix):
    # Some surfaces show the result while it is typed: the announcement of 15 may come before "=".
    events.clear()
    for name in ["All Clear", "1", "2", "Plus", "3", "Equals"]:
        press(one_named(window, name))

    def announced():
        for kind, source, name, role, _, text in events.seen:
            if name == f"{prefix} 15" or (text == "15" and name.startswith(prefix)):
                return (kind, name, role, text)
        return None

    heard = pump_until(announced)
    check(heard is not None, f'"=" sends an event that announces "{prefix} 15"'
          + (f" ({heard[0]})" if heard else f" (heard {[(e[0], e[2]) for e in events.seen]})"))
    shown = result_object(window, prefix)
    check(shown is not None and shown.name == f"{prefix} 15", f'the {prefix.lower()} is named "{prefix} 15"')
    check(shown is not None and whole_text(shown) == "15",
          f'the {prefix.lower()} holds "15" as its text (text: {whole_text(shown) if shown else None!r})')
    check(shown is not None and shown.getRole() in (pyatspi.ROLE_STATIC, pyatspi.ROLE_LABEL, pyatspi.ROLE_TEXT),
          f"the {prefix.lower()} has a text role")
    return shown


def reachable_controls(window):
    return [node for node in descendants(window)
            if node.getRole() in CONTROL_ROLES and has_state(node, pyatspi.STATE_SENSITIVE)]


def walk_with_tab(window, events, limit=120, reverse=False):
    """The objects that took the focus, in order, until the focus comes back to where the walk began."""
    events.clear()
    order = []
    for _ in range(limit):
        before = len(events.focused())
        press_keysym("Tab", shift=reverse)
        if not pump_until(lambda: len(events.focused()) > before, 5):
            break
        reached = events.focused()[-1]
        if order and reached == order[0]:
            break
        order.append(reached)
    return order


def check_tab_walk(window, events, what):
    controls = reachable_controls(window)
    order = walk_with_tab(window, events)
    names = [node.name for node in order]
    missing = [node.name for node in controls if node not in order]
    check(len(order) > 0 and not missing,
          f"Tab reaches every control of the {what} ({len(order)} stops; missing: {missing})")
    # The forward walk ends back on its first stop; from there Shift+Tab goes through the stops backwards.
    backwards = [node.name for node in walk_with_tab(window, events, reverse=True)]
    check(backwards == list(reversed(names)),
          f"Shift+Tab visits them in the opposite order in the {what} ({backwards[:6]}...)")
    return order


def on_screen(window, title, node):
    """Where node lies on the screen, in the program's own pixels. The window's place comes from the X server:
    the program's own idea of it lags behind after the window manager moves a frameless window."""
    tree = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True).stdout
    found = re.search(r'"' + re.escape(title) + r'[^"]*":.*\+(-?\d+)\+(-?\d+)\s*$', tree, re.M)
    x, y, width, height = extents(node)
    if not found:
        return x, y, width, height
    # Qt scales a window by its scale factor and by a font DPI set above 96, as desktops set it for large text.
    scale = float(os.environ.get("QT_SCALE_FACTOR", "1")) * float(os.environ.get("QT_FONT_DPI", "96")) / 96
    left, top = extents(window)[:2]
    return (int(found.group(1)) / scale + x - left, int(found.group(2)) / scale + y - top, width, height)


def check_widget_menu(program, window, events, title):
    """A click into a widget gives it the keyboard: typing reaches it; its menu opens with Shift+F10 and
    closes with Escape or an entry, and the widget has the keyboard back."""
    # The widget's frame, just left of its "7" key.
    x, y, width, height = on_screen(window, title, one_named(window, "7"))
    click_at(x - 5, y + height // 2)
    check(pump_until(lambda: has_state(window, pyatspi.STATE_ACTIVE), 5), "a click gives the widget the keyboard")
    check_typing(window, events, "Result", "the widget took the focus")

    def menu_window():
        for i in range(program.application.childCount):
            child = program.application.getChildAtIndex(i)
            if child is not None and child.name == "Widget Menu" and has_state(child, pyatspi.STATE_SHOWING):
                return child
        return None

    # The drawing chosen last is the one the menu reports checked; the run ends in full colour, as it began.
    drawn = "Full Color"
    for how in ["Escape", "Vibrant", "Full Color"]:
        press_keysym("F10", shift=True)
        menu = pump_until(menu_window)
        check(menu is not None, "Shift+F10 opens the widget's menu")
        if not menu:
            continue
        # Keys go to the menu once the window manager has given it the focus.
        check(pump_until(lambda: has_state(menu, pyatspi.STATE_ACTIVE), 5), "the widget's menu takes the focus")
        if how == "Escape":
            press_keysym("Escape")
        else:
            checked = [mode for mode in ["Full Color", "Accented", "Vibrant"]
                       if has_state(one_named(menu, mode), pyatspi.STATE_CHECKED)]
            check(checked == [drawn], f"the widget's menu reports {drawn} checked (it reports {checked})")
            press(one_named(menu, how))
            drawn = how
        check(pump_until(lambda: menu_window() is None), f"{how} closes the widget's menu")
        check(pump_until(lambda: has_state(window, pyatspi.STATE_ACTIVE), 5),
              f"the widget has the keyboard back after its menu closed by {how}")
        check_typing(window, events, "Result", f"the widget's menu closed by {how}")


def desktop_widget_focus(window):
    """A widget on the desktop never takes the keyboard focus by itself; a click gives it (checked after)."""
    check(not has_state(window, pyatspi.STATE_ACTIVE), "the widget does not take the focus by itself")


def check_app(program):
    window = program.window("Zentaro")
    events = Events()
    # The first start shows how to place the widgets, a moment after the window: a dialog that its Close
    # button closes (where it does not come, the wait ends after a few seconds).
    first = []
    pump_until(lambda: first.extend(n for n in descendants(window) if n.getRole() == pyatspi.ROLE_DIALOG) or first, 5)
    if first:
        press(one_named(first[0], "Close", {pyatspi.ROLE_PUSH_BUTTON}))
        check(pump_until(lambda: named(window, "Equals")), f'"Close" closes the first-run dialog "{first[0].name}"')
    check_keys(window)
    check_fits(window)
    check_calculation(window, events, "Result")
    # The result may be heard while "12 + 3" is still the expression; "=" moves it there once it is written.
    expression = result_object(window, "Expression")
    pump_until(lambda: expression is not None and whole_text(expression) == "15")
    check(expression is not None and whole_text(expression) == "15",
          f"the expression holds its whole text (text: {whole_text(expression) if expression else None!r})")
    # A new window gets the keyboard from the window manager, as the user expects of an app just opened.
    check(pump_until(lambda: has_state(window, pyatspi.STATE_ACTIVE)), "the app's window has the keyboard")
    check_tab_walk(window, events, "app")

    # Settings: the sheet is a named dialog; Decimals changes through the steppers' actions.
    focused_before = events.focused()[-1].name if events.focused() else None
    press(one_named(window, "Settings", {pyatspi.ROLE_PUSH_BUTTON}))
    dialog = one_named(window, "Settings", {pyatspi.ROLE_DIALOG})
    check(dialog is not None, 'the settings are a dialog named "Settings"')
    check(not named(window, "Equals"), "the keypad behind the settings is hidden from assistive technology")
    headings = [node.name for node in descendants(dialog) if node.getRole() == pyatspi.ROLE_HEADING]
    check("Calculation" in headings, f"the settings' sections are named headings ({headings})")

    def decimals():
        for node in descendants(dialog):
            found = re.fullmatch(r"Decimals (\d+)", node.name or "")
            if found:
                return int(found.group(1))
        return None

    before = decimals()
    check(before is not None, f"the decimals value is in the tree ({before})")
    fewer = one_named(dialog, "Fewer Decimals")
    more = one_named(dialog, "More Decimals")
    press(fewer)
    check(pump_until(lambda: decimals() == before - 1), f"Fewer Decimals lowers the decimals ({decimals()})")
    check(has_state(more, pyatspi.STATE_SENSITIVE), "More Decimals is enabled below the most")
    press(more)
    check(pump_until(lambda: decimals() == before), f"More Decimals raises them again ({decimals()})")
    # At the most decimals the button is drawn dimmed, and reported so.
    while decimals() < 10:
        shown = decimals()
        press(more)
        check(pump_until(lambda: decimals() == shown + 1), f"More Decimals raises them to {shown + 1}")
    check(pump_until(lambda: not has_state(more, pyatspi.STATE_SENSITIVE)),
          "More Decimals is reported disabled at the most")
    press(fewer)
    check(pump_until(lambda: has_state(more, pyatspi.STATE_SENSITIVE)), "and enabled again below it")
    while decimals() > before:
        shown = decimals()
        press(fewer)
        check(pump_until(lambda: decimals() == shown - 1), f"Fewer Decimals lowers them to {shown - 1}")
    events.clear()
    press_keysym("Escape")
    check(pump_until(lambda: not named(window, "Settings", {pyatspi.ROLE_DIALOG}) and named(window, "Equals")),
          "Escape closes the settings and the keypad is back")
    check(pump_until(lambda: any(node.name == focused_before for node in events.focused())),
          f'the focus comes back to where it was ("{focused_before}")')
    check_typing(window, events, "Result")

    # Help: each picture is one image, and nothing inside it can be pressed.
    press(one_named(window, "Help", {pyatspi.ROLE_PUSH_BUTTON}))
    # On a desktop the help describes this desktop, with pictures taken from its real windows.
    help_dialog = one_named(window, "Zentaro on This Desktop", {pyatspi.ROLE_DIALOG})
    # The pictures lie further down the page than the window may reach: scrolled out of view they are not
    # showing, but a reader reaches them all the same.
    def help_pictures():
        return [n for n in descendants(help_dialog, showing_only=False) if n.getRole() == pyatspi.ROLE_IMAGE]

    pictures_shown = pump_until(help_pictures)
    pictures = help_pictures()
    check(bool(pictures_shown), f"the help shows its pictures as images ({len(pictures)})")
    for picture in pictures:
        inside = descendants(picture, showing_only=False)
        actionable = [node.name for node in inside if actions_of(node)]
        check(not actionable and (picture.name or "").startswith("Picture"),
              f'the picture "{picture.name}" is one image named in words with nothing pressable inside '
              f"({len(inside)} objects inside, actionable: {actionable[:5]})")
    press_keysym("Escape")
    check(pump_until(lambda: named(window, "Equals")), "Escape closes the help")
    check_typing(window, events, "Result")
    check_closing_each(window, events)


MENU_ROLES = {pyatspi.ROLE_POPUP_MENU, pyatspi.ROLE_MENU}


def shown_menu(window):
    menus = [node for node in descendants(window) if node.getRole() in MENU_ROLES]
    return menus[0] if menus else None


def open_menu_of(window, target, what):
    """Gives target the focus as a screen reader's focus command does and opens its menu with Shift+F10."""
    target.queryComponent().grabFocus()
    check(pump_until(lambda: has_state(target, pyatspi.STATE_FOCUSED), 5), f"{what} takes the focus")
    press_keysym("F10", shift=True)
    menu = pump_until(lambda: shown_menu(window))
    check(menu is not None, f"Shift+F10 opens the menu of {what}")
    return menu


def click_at(x, y):
    """Clicks at a point given as the program's extents give it: in its own pixels, the display's divided by
    Qt's scale."""
    # Qt scales a window by its scale factor and by a font DPI set above 96, as desktops set it for large text.
    scale = float(os.environ.get("QT_SCALE_FACTOR", "1")) * float(os.environ.get("QT_FONT_DPI", "96")) / 96
    pyatspi.Registry.generateMouseEvent(int(x * scale), int(y * scale), "b1c")


def check_history_arrows(events, record):
    """Up and Down move the focus from a history record to the one above or below it, and back."""
    record.queryComponent().grabFocus()
    check(pump_until(lambda: has_state(record, pyatspi.STATE_FOCUSED), 5), "a history record takes the focus")
    # The record may be the topmost or the lowest: one of the two keys moves.
    for key, back in [("Up", "Down"), ("Down", "Up")]:
        events.clear()
        press_keysym(key)
        if not pump_until(lambda: events.focused(), 2):
            continue
        reached = events.focused()[-1]
        check(reached != record and (reached.name or "").startswith("Result "),
              f'{key} moves the focus to the next record ("{reached.name}")')
        events.clear()
        press_keysym(back)
        check(pump_until(lambda: record in events.focused(), 5), f"{back} brings it back to the first record")
        return
    check(False, "Up or Down moves the focus between the history's records")


def check_closing_each(window, events):
    """Every menu, alert and popup of the app closed in each way a user closes it: the keyboard reaches the
    calculator again each time."""
    def result_line():
        return result_object(window, "Result")

    def gone():
        return lambda: not shown_menu(window)

    # The display's menu: closed by Escape, by one of its entries and by a click outside it.
    open_menu_of(window, result_line(), "the result")
    press_keysym("Escape")
    check(pump_until(gone()), "Escape closes the display's menu")
    check_typing(window, events, "Result", "the display's menu closed with Escape")

    menu = open_menu_of(window, result_line(), "the result")
    if menu:
        press(one_named(menu, "Copy Result"))
    check(pump_until(gone()), "\"Copy Result\" closes the display's menu")
    check_typing(window, events, "Result", "the display's menu closed by \"Copy Result\"")

    menu = open_menu_of(window, result_line(), "the result")
    if menu:
        x, y, width, height = extents(window)
        # The top left corner of the window, under the dimmed backdrop and away from the menu.
        click_at(x + 12, y + 12)
    check(pump_until(gone()), "a click outside closes the display's menu")
    check_typing(window, events, "Result", "the display's menu closed by a click outside")

    # Opened by a click, as most users open it: nothing in the calculator had the focus before.
    x, y, width, height = extents(result_line())
    click_at(x + width // 2, y + height // 2)
    check(pump_until(lambda: shown_menu(window) is not None), "a click on the result opens the display's menu")
    press_keysym("Escape")
    check(pump_until(gone()), "Escape closes the display's menu opened by a click")
    check_typing(window, events, "Result", "the display's menu opened by a click closed with Escape")

    # A record's menu in the history: closed by Escape and by "Insert Result".
    press(one_named(window, "History", {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON}))
    # What takes no room on screen (a row the list keeps aside for reuse) is no record a reader meets.
    def shown_records():
        return [node for node in descendants(window)
                if (node.name or "").startswith("Result ") and node != result_line()
                and extents(node)[2] > 0 and extents(node)[3] > 0]

    # The history slides in and lays its rows out after it opens: the records are read once two readings a
    # moment apart agree, so that none of them is a row about to be replaced.
    readings = [[], None]

    def settled():
        time.sleep(0.25)
        readings[:] = [shown_records(), readings[0]]
        return readings[0] and readings[0] == readings[1]

    pump_until(settled)
    records = readings[0]
    check(bool(records), f"the history shows its records ({len(records)})")
    # A screen reader's review reads the records top to bottom, as they are drawn.
    tops = [extents(node)[1] for node in records]
    check(tops == sorted(tops), f"the history reads in the order it is drawn, top to bottom ({tops})")
    if records:
        record = records[0]
        check_history_arrows(events, record)
        open_menu_of(window, record, "a history record")
        press_keysym("Escape")
        check(pump_until(gone()), "Escape closes a history record's menu")
        check_typing(window, events, "Result", "a history record's menu closed with Escape")
        menu = open_menu_of(window, records[0], "a history record")
        if menu:
            press(one_named(menu, "Insert Result"))
        check(pump_until(gone()), "\"Insert Result\" closes a history record's menu")
        check_typing(window, events, "Result", "a history record's menu closed by \"Insert Result\"")
    press(one_named(window, "History", {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON}))

    # The settings' picker and alert, then the settings themselves.
    press(one_named(window, "Settings", {pyatspi.ROLE_PUSH_BUTTON}))
    dialog = one_named(window, "Settings", {pyatspi.ROLE_DIALOG})
    pickers = [node for node in descendants(dialog) if (node.name or "").startswith("Sounds: ")]
    check(bool(pickers), "the settings hold the Sounds picker")
    if pickers:
        press(pickers[0])
        check(pump_until(lambda: shown_menu(window) is not None), f'the picker "{pickers[0].name}" opens its list')
        press_keysym("Escape")
        check(pump_until(lambda: shown_menu(window) is None and named(window, "Settings", {pyatspi.ROLE_DIALOG})),
              "Escape closes the picker's list and leaves the settings open")
    press(one_named(dialog, "Delete All History"))
    alert = one_named(window, "Are you sure?", {pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT})
    press(one_named(alert, "Cancel"))
    check(pump_until(lambda: not named(window, "Are you sure?", {pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT})),
          '"Cancel" closes the alert')
    press_keysym("Escape")
    check(pump_until(lambda: named(window, "Equals")), "Escape closes the settings after the alert")
    check_typing(window, events, "Result", "the settings' picker and alert closed, then the settings")


def check_typing(window, events, prefix, after="closing"):
    """Types Escape (all clear) 1+2= on the keyboard: the calculator still takes the keys once a sheet or menu
    is gone."""
    events.clear()
    for name in ["Escape", "1", "KP_Add", "2", "equal"]:
        press_keysym(name)
    check(pump_until(lambda: (result_object(window, prefix) or window).name == f"{prefix} 3"),
          f'typing 1+2= after {after} reaches the calculator ("{(result_object(window, prefix) or window).name}")')


def check_widget(program, title, prefix):
    window = program.window(title)
    events = Events()
    # The Today panel opens compact, without its keys: "Show More" shows them.
    more = named(window, "Show More", {pyatspi.ROLE_PUSH_BUTTON})
    if more:

        check(has_state(more[0], pyatspi.STATE_EXPANDABLE) and not has_state(more[0], pyatspi.STATE_EXPANDED),
              '"Show More" is reported expandable and collapsed')
        events.clear()
        press(more[0])
        check(pump_until(lambda: named(window, "Equals") and named(window, "Show Less")),
              '"Show More" shows the keys and becomes "Show Less"')
        switch = named(window, "Show Less", {pyatspi.ROLE_PUSH_BUTTON})[0]
        check(has_state(switch, pyatspi.STATE_EXPANDED), '"Show Less" is reported expanded')
        check(pump_until(lambda: any(name == "Show Less" for _, _, name, *_ in events.seen)),
              'the change is announced by the new name "Show Less"')
    check_keys(window)
    check_fits(window)
    check_calculation(window, events, prefix)
    for name in ["Settings", "History"]:
        link = named(window, name, {pyatspi.ROLE_LINK})
        check(len(link) == 1 and actions_of(link[0]), f'the "{name}" link has an action')
    if title == "Zentaro Today":
        check_tab_walk(window, events, title)
    else:
        desktop_widget_focus(window)
        check_widget_menu(program, window, events, title)
        check_tab_walk(window, events, title)
    return window


def check_controls(program):
    window = program.window("Zentaro — Controls Panel")
    buttons = [n for n in descendants(window) if n.getRole() in CONTROL_ROLES]
    check(len(buttons) >= 22 and all(n.name and actions_of(n) for n in buttons),
          f"every control of the panel is named and has an action ({len(buttons)})")
    desktop_widget_focus(window)
    # A click on the panel's frame, left of its first control, gives it the keyboard.
    x, y, width, height = on_screen(window, "Zentaro — Controls Panel", buttons[0])
    click_at(x - 4, y + height // 2)
    check(pump_until(lambda: has_state(window, pyatspi.STATE_ACTIVE), 5), "a click gives the panel the keyboard")
    check_tab_walk(window, Events(), "controls panel")


def check_add_widgets(program):
    """The widget host started with nothing placed: its "Add Widgets" window reads as a window of named
    headings, described previews and named buttons, Tab reaches each control, and a Place button pressed as a
    screen reader does shows that widget at once."""
    window = program.window("Add Widgets")
    check(bool(named(window, "Add Widgets", {pyatspi.ROLE_HEADING})), 'the window has the heading "Add Widgets"')
    for kind in ["Large Widget", "Controls Panel"]:
        check(bool(named(window, kind, {pyatspi.ROLE_HEADING})), f'"{kind}" is a heading')
        check(bool(named(window, f"Preview of the {kind}", {pyatspi.ROLE_IMAGE}, showing_only=False)),
              f'its preview is one image named "Preview of the {kind}"')
        button = named(window, f"Place {kind}", {pyatspi.ROLE_PUSH_BUTTON})
        check(bool(button) and "Press" in actions_of(button[0]), f'"Place {kind}" is a button with a Press action')
    check(bool(named(window, "Start Widgets at Login", {pyatspi.ROLE_CHECK_BOX})),
          'the login choice is a check box named "Start Widgets at Login"')
    check(pump_until(lambda: has_state(window, pyatspi.STATE_ACTIVE), 5), "the window has the keyboard")
    check_tab_walk(window, Events(), "Add Widgets window")
    press(one_named(window, "Place Large Widget", {pyatspi.ROLE_PUSH_BUTTON}))
    try:
        shown = program.window("Zentaro — Large Widget") is not None
    except CheckFailed:
        shown = False
    check(shown, '"Place Large Widget" shows the large widget')


def dump(root, depth=0, limit=400):
    """Prints the tree below root as a screen reader's review would list it: role, name, text, states."""
    lines = []
    stack = [(root, 0)]
    while stack and len(lines) < limit:
        node, level = stack.pop()
        try:
            role = node.getRoleName()
            text = whole_text(node)
            interesting = [name for name, state in [("showing", pyatspi.STATE_SHOWING),
                                                    ("focusable", pyatspi.STATE_FOCUSABLE),
                                                    ("focused", pyatspi.STATE_FOCUSED),
                                                    ("disabled", None), ("checked", pyatspi.STATE_CHECKED)]
                           if state is not None and has_state(node, state)]
            if not has_state(node, pyatspi.STATE_SENSITIVE):
                interesting.append("insensitive")
            lines.append("  " * level + f"{role} \"{node.name}\"" + (f" text={text!r}" if text else "")
                         + (f" actions={actions_of(node)}" if actions_of(node) else "") + " " + ",".join(interesting))
            children = [node.getChildAtIndex(i) for i in range(node.childCount)]
        except Exception as error:
            lines.append("  " * level + f"(unreadable: {error})")
            continue
        for child in reversed(children):
            if child is not None:
                stack.append((child, level + 1))
    print("\n".join(lines))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("surface", choices=["app", "tablet", "large", "controls", "today", "add-widgets"])
    parser.add_argument("program")
    parser.add_argument("--grab", help="the program that saves the screen as a picture")
    parser.add_argument("--picture", help="where the picture of the screen goes once the checks are done")
    parser.add_argument("--dump", action="store_true", help="print the window's tree and stop")
    arguments = parser.parse_args()

    # A test run that times out ends the check with SIGTERM: the program and the folder are still cleaned up.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    folder = tempfile.mkdtemp(prefix="zentaro-a11y-")
    programs = []
    try:
        environment_program = [arguments.program]
        if arguments.surface == "tablet":
            # The app in the form a tablet or a desktop screen gets: its sheets float over the calculator.
            environment_program.append("--idiom=tablet")
        if arguments.surface in ("large", "controls"):
            placing = subprocess.run([arguments.program, "place", arguments.surface],
                                     env=dict(os.environ, ZENTARO_GROUP_DIR=folder), capture_output=True)
            check(placing.returncode == 0, f"vobrel-widgets place {arguments.surface}")
        program = Program(environment_program, folder)
        programs.append(program)
        program.find_application()
        if arguments.dump:
            pump_until(lambda: False, 4)
            dump(program.application)
        elif arguments.surface in ("app", "tablet"):
            check_app(program)
        elif arguments.surface == "large":
            check_widget(program, "Zentaro — Large Widget", "Result")
        elif arguments.surface == "controls":
            check_controls(program)
        elif arguments.surface == "add-widgets":
            check_add_widgets(program)
        else:
            check_widget(program, "Zentaro Today", "Expression")
    except CheckFailed as failure:
        check(False, str(failure))
    finally:
        if arguments.grab and arguments.picture and programs:
            os.makedirs(os.path.dirname(arguments.picture), exist_ok=True)
            subprocess.run([arguments.grab, arguments.picture], check=False)
        for program in programs:
            error = program.stop()
            if failures and error:
                print("--- the program's errors:\n" + error[-4000:])
        shutil.rmtree(folder, ignore_errors=True)
    print(f"{len(failures)} checks failed" if failures else "every check passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
