"""Listens to the desktop program as an assistive technology does (AT-SPI
through pyatspi) while real X input drives it, and checks what a screen
reader receives: the main window's role, the advertised shortcuts, the
about window's texts, the result of Convert with the focus left in the
input box, a selection there that collapses, and the warnings. Usage: screen_reader_listener.py PROGRAM"""

import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# Generous: a loaded machine may take long to start the program or to
# pass an event along the bus; only a hang takes this long.
PATIENCE = 30.0

failures = []


def check(condition, message):
    print(("ok: " if condition else "FAIL: ") + message, flush=True)
    if not condition:
        failures.append(message)
    return condition


class Listener:
    """Keeps every event of the types asked for, in order of arrival."""

    def __init__(self, *event_types):
        self.events = []
        pyatspi.Registry.registerEventListener(self._keep, *event_types)

    def _keep(self, event):
        # What the event carried and who had the focus, read at once: a
        # screen reader acts on it as it arrives.
        self.events.append((event.type, event.source, event.any_data, event.detail1))

    def clear(self):
        self.events = []

    def wait_for(self, wanted, patience=PATIENCE):
        """The first kept event for which `wanted` holds, or None."""
        deadline = time.monotonic() + patience
        while True:
            for kept in self.events:
                if wanted(*kept):
                    return kept
            if time.monotonic() > deadline:
                return None
            pump(0.05)


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if not context.iteration(False):
            time.sleep(0.01)


def wait_until(condition, patience=PATIENCE):
    deadline = time.monotonic() + patience
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        pump(0.1)
    return None


def descendants(accessible):
    for child in accessible:
        if child is not None:
            yield child
            yield from descendants(child)


def find(root, role, name):
    for accessible in descendants(root):
        if accessible.getRole() == role and accessible.name == name:
            return accessible
    return None


def text_of(accessible):
    try:
        return accessible.queryText().getText(0, -1)
    except NotImplementedError:
        return None


def key_bindings(accessible):
    action = accessible.queryAction()
    return [action.getKeyBinding(i) for i in range(action.nActions)]


def is_focused(accessible):
    return accessible.getState().contains(pyatspi.STATE_FOCUSED)


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "40", *names], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "40", text], check=True)


def main_window_of(program_name):
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.name == program_name:
            for window in application:
                if window is not None and window.name == "Quantivo" and window.childCount > 0:
                    return window
    return None


def check_buttons(window):
    convert = find(window, pyatspi.ROLE_PUSH_BUTTON, "Convert")
    constants = find(window, pyatspi.ROLE_PUSH_BUTTON, "Constants")
    if not check(convert is not None and constants is not None, "the Convert and Constants buttons are found"):
        return
    convert_keys = key_bindings(convert)
    check(bool(convert_keys) and re.fullmatch(r"(?i)(alt\+|<alt>)c", convert_keys[0]) is not None,
          f"Convert advertises Alt+C for pressing it: {convert_keys}")
    constants_keys = key_bindings(constants)
    check(all(binding == "" for binding in constants_keys),
          f"Constants advertises no shortcut, since Alt+C presses Convert: {constants_keys}")


def check_about_window(windows):
    windows.clear()
    keys("alt+a")
    activated = windows.wait_for(lambda kind, source, data, detail: kind == "window:activate"
                                 and source.getRole() == pyatspi.ROLE_DIALOG)
    if not check(activated is not None, "Alt+A opens the about window"):
        return
    about = activated[1]
    texts = [(a.getRoleName(), a.name, text_of(a)) for a in descendants(about)
             if a.getRole() in (pyatspi.ROLE_LABEL, pyatspi.ROLE_STATIC, pyatspi.ROLE_TEXT)]
    shown = [name for _, name, _ in texts]
    check("Version 1.0" in shown and "TO ALL LAMERZ:" in shown, f"the about window's texts are read: {shown}")
    blank = [text for text in texts if not (text[1] or "").strip() and not (text[2] or "").strip()]
    check(not blank, f"the about window has no empty or blank text objects: {blank}")
    windows.clear()
    keys("Return")  # OK has the focus
    check(windows.wait_for(lambda kind, source, data, detail: kind == "window:activate"
                           and source.getRole() == pyatspi.ROLE_FRAME) is not None,
          "closing the about window activates the main window again")


def check_result_is_told(window, edit1, told, expected):
    told.clear()
    keys("ctrl+a")
    type_text("2")
    keys("Return")
    # What a screen reader presents of the focused object without its
    # moving: a new description or name, given as text in the event.
    announced = told.wait_for(lambda kind, source, data, detail: kind.startswith("object:property-change:accessible-")
                              and isinstance(data, str) and expected in data)
    if not check(announced is not None, f"after Convert the screen reader is told the result {expected}"):
        return
    kind, source, data, _ = announced
    check(source == edit1, f"it is told as news of the focused input box ({kind}: '{data}')")
    moved = [s.name for k, s, d, gained in told.events if k == "object:state-changed:focused" and gained and s != edit1]
    check(not moved and is_focused(edit1), f"the focus stays in the input box (it went to: {moved})")
    result = find(window, pyatspi.ROLE_TEXT, "Result")
    check(result is not None and text_of(result) == expected, "the result box shows the same result")


def check_collapse_is_told(edit1, selections):
    keys("ctrl+a", "BackSpace")
    type_text("123")
    keys("shift+Left", "shift+Left")
    if not check(wait_until(lambda: edit1.queryText().getNSelections() == 1) is not None,
                 "Shift+Left twice selects in the input box"):
        return
    selections.clear()
    keys("Right")  # the selection collapses at its end
    told = selections.wait_for(lambda kind, source, data, detail: kind == "object:text-selection-changed"
                               and source == edit1)
    check(told is not None, "a selection that collapses is told as a change of the text selection")
    check(edit1.queryText().getNSelections() == 0, "then the input box has no selection")


WARNINGS = [
    # (typed, the warning's text)
    ("abc", "Bad number.Only integer or real numbers allowed.Go to the control panel and check your separator (, or .) "),
    ("", "Please enter any number in the edit box"),
]


def check_warnings(edit1, windows):
    for typed, warning in WARNINGS:
        windows.clear()
        keys("ctrl+a", "BackSpace")
        if typed:
            type_text(typed)
        keys("Return")
        alert = windows.wait_for(lambda kind, source, data, detail: kind == "window:activate"
                                 and source.getRole() == pyatspi.ROLE_ALERT)
        if not check(alert is not None, f"typed '{typed}': a warning box is presented as an alert"):
            continue
        texts = [a.name for a in descendants(alert[1])] + [text_of(a) for a in descendants(alert[1])]
        check(warning in texts, f"typed '{typed}': the alert gives the warning text")
        keys("Return")
        check(wait_until(lambda: is_focused(edit1)) is not None, f"typed '{typed}': the focus is back in the input box")


def main():
    program = sys.argv[1]
    # Listening before the program starts: Qt asks at start which events
    # anyone listens to, and sends only those.
    windows = Listener("window:activate")
    told = Listener("object:property-change:accessible-description", "object:property-change:accessible-name",
                    "object:state-changed:focused")
    selections = Listener("object:text-selection-changed")
    process = subprocess.Popen([program])
    try:
        found = wait_until(lambda: main_window_of(program.rsplit("/", 1)[-1]))
        if not check(found is not None, "the program's main window is on the accessibility bus"):
            return 1
        window = found
        x_window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Quantivo$"],
                                  check=True, capture_output=True, text=True, timeout=PATIENCE).stdout.split()[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", x_window], check=True, timeout=PATIENCE)

        check(window.getRole() == pyatspi.ROLE_FRAME,
              f"the main window is the application's frame: {window.getRoleName()}")
        check_buttons(window)
        edit1 = find(window, pyatspi.ROLE_TEXT, "Number to convert")
        if not check(edit1 is not None and wait_until(lambda: is_focused(edit1)) is not None,
                     "the input box has the focus"):
            return 1
        check_result_is_told(window, edit1, told, "2.000E+4")  # Area, Sq. m to Sq. cm
        check_collapse_is_told(edit1, selections)
        check_warnings(edit1, windows)
        check_about_window(windows)
    finally:
        process.terminate()
        process.wait(timeout=PATIENCE)
    print(f"{0 if failures else 1} passed, {1 if failures else 0} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
