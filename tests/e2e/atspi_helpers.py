"""What the AT-SPI checks of the program share: finding the program and its
controls on the accessibility bus, failing with a message, waiting for a
value to settle."""
import sys
import time

import pyatspi


def find(node, predicate, depth=0):
    if node is None or depth > 15:
        return None
    if predicate(node):
        return node
    for i in range(node.childCount):
        found = find(node.getChildAtIndex(i), predicate, depth + 1)
        if found is not None:
            return found
    return None


def program():
    desktop = pyatspi.Registry.getDesktop(0)
    for _ in range(100):
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == "quantivo":
                return app
        time.sleep(0.1)
    sys.exit("FAIL: the program is not on the accessibility bus")


def text_control(app, name):
    found = None
    for _ in range(50):
        found = find(app, lambda n: n.name == name and n.getRole() == pyatspi.ROLE_TEXT)
        if found is not None:
            return found
        time.sleep(0.1)
    sys.exit(f"FAIL: no text named {name!r}")


def check(condition, message):
    if not condition:
        sys.exit("FAIL: " + message)


def until(read, expected):
    """The value once it has settled on `expected`, or the last one read."""
    value = read()
    for _ in range(50):
        if value == expected:
            break
        time.sleep(0.1)
        value = read()
    return value
