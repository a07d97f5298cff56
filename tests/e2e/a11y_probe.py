#!/usr/bin/python3
"""Reads the running program through the accessibility bus (AT-SPI), as a screen reader does.

The program is found by its process id, its controls by their accessible names.
Usage:
  a11y_probe.py PID focused           prints the name of the control that has the keyboard focus,
                                      shown or not
  a11y_probe.py PID state NAME        prints the states of the named control that is showing
                                      (e.g. "enabled showing focused"); fails if there is none
  a11y_probe.py PID window CAPTION    prints "window", or "message box: TEXT" when the shown
                                      window with the caption is a message box
  a11y_probe.py PID menu-select ITEM  with a popup menu open, moves its highlight down to ITEM
                                      with real key presses; exits 2 if ITEM is disabled
Exit status 1 means the program or the menu could not be read in time.
"""

import subprocess
import sys
import time

import dbus
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

ACCESSIBLE = "org.a11y.atspi.Accessible"
STATES = {8: "enabled", 12: "focused", 25: "showing"}
ROLE_ALERT = 2
ROLE_LABEL = 29
TIME_LIMIT = 20


def state_bit(states, bit):
    return bool(int(states[bit // 32]) & (1 << (bit % 32)))


class Program:
    def __init__(self, pid):
        session = dbus.SessionBus()
        address = session.get_object("org.a11y.Bus", "/org/a11y/bus").GetAddress(
            dbus_interface="org.a11y.Bus")
        self.bus = dbus.bus.BusConnection(address)
        self.pid = pid

    def node(self, ref):
        return self.bus.get_object(ref[0], ref[1], introspect=False)

    def name(self, ref):
        return str(self.node(ref).Get(ACCESSIBLE, "Name",
                                      dbus_interface="org.freedesktop.DBus.Properties"))

    def states(self, ref):
        return self.node(ref).GetState(dbus_interface=ACCESSIBLE)

    def children(self, ref):
        return list(self.node(ref).GetChildren(dbus_interface=ACCESSIBLE))

    def application(self):
        root = ("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root")
        bus_daemon = self.bus.get_object("org.freedesktop.DBus", "/org/freedesktop/DBus")
        for app in self.children(root):
            try:
                pid = bus_daemon.GetConnectionUnixProcessID(
                    app[0], dbus_interface="org.freedesktop.DBus")
            except dbus.DBusException:
                continue
            if pid == self.pid:
                return app
        return None

    def role(self, ref):
        return int(self.node(ref).GetRole(dbus_interface=ACCESSIBLE))

    def windows(self):
        app = self.application()
        return [] if app is None else self.children(app)

    def controls(self):
        """Every control of the program's windows, shown or hidden, as (name, states)."""
        app = self.application()
        if app is None:
            return []
        found = []
        pending = self.children(app)
        while pending:
            ref = pending.pop(0)
            found.append((self.name(ref), self.states(ref)))
            pending.extend(self.children(ref))
        return found


def until(what, check):
    """The first true result of check(), tried until the time limit."""
    deadline = time.monotonic() + TIME_LIMIT
    while time.monotonic() < deadline:
        try:
            result = check()
        except dbus.DBusException:
            result = None
        if result:
            return result
        time.sleep(0.05)
    sys.exit(f"timed out waiting for {what}")


def focused(program):
    return until("a focused control", lambda: next(
        (name for name, states in program.controls() if state_bit(states, 12)), None))


def state(program, wanted):
    found = until(f'a shown control named "{wanted}"', lambda: next(
        (states for name, states in program.controls()
         if name == wanted and state_bit(states, 25)), None))
    return " ".join(word for bit, word in STATES.items() if state_bit(found, bit))


def window_kind(program, caption):
    """Whether the shown window with the caption is a message box (an error report looks like a
    window of its own) or another window; a message box comes with its texts."""
    def shown():
        return next((window for window in program.windows()
                     if program.name(window) == caption
                     and state_bit(program.states(window), 25)), None)

    window = until(f'a shown window named "{caption}"', shown)
    if program.role(window) != ROLE_ALERT:
        return "window"
    texts = [program.name(ref) for ref in program.children(window)
             if program.role(ref) == ROLE_LABEL]
    return "message box: " + " ".join(texts)


def highlighted_menu(program):
    """The open menu, found through the focus event of its first highlighted item.

    A popup menu is no child of any window in the tree; it shows itself only through the
    events of its items, which the program sends once someone has asked for them."""
    menus = []
    loop = GLib.MainLoop()

    def on_focus(kind, detail, *_, sender=None, path=None):
        if kind == "focused" and detail == 1:
            parent = program.node((sender, path)).Get(
                ACCESSIBLE, "Parent", dbus_interface="org.freedesktop.DBus.Properties")
            menus.append((str(parent[0]), str(parent[1])))
            loop.quit()

    program.bus.add_signal_receiver(on_focus, signal_name="StateChanged",
                                    dbus_interface="org.a11y.atspi.Event.Object",
                                    sender_keyword="sender", path_keyword="path")
    registry = program.bus.get_object("org.a11y.atspi.Registry", "/org/a11y/atspi/registry")
    registry.RegisterEvent("object:state-changed:focused", dbus.Array([], signature="s"), "",
                           dbus_interface="org.a11y.atspi.Registry")

    # The program may take a moment to learn of the listener: press again until it tells.
    def press_down():
        subprocess.run(["xdotool", "key", "Down"], check=True)
        return True

    press_down()
    GLib.timeout_add(1000, press_down)
    GLib.timeout_add(TIME_LIMIT * 1000, loop.quit)
    loop.run()
    if not menus:
        sys.exit("no menu item took the highlight")
    return menus[0]


def menu_select(program, item):
    menu = highlighted_menu(program)
    items = {program.name(ref): ref for ref in program.children(menu)}
    if item not in items:
        sys.exit(f'the menu has no item "{item}", only {", ".join(n for n in items if n)}')
    if not state_bit(program.states(items[item]), 8):
        sys.exit(2)

    def highlighted():
        return next((name for name, ref in items.items()
                     if state_bit(program.states(ref), 12)), None)

    for _ in range(2 * len(items)):
        now = until("a highlighted menu item", highlighted)
        if now == item:
            return
        subprocess.run(["xdotool", "key", "Down"], check=True)
        until("the highlight to move", lambda: highlighted() not in (None, now))
    sys.exit(f'the highlight never reached "{item}"')


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    DBusGMainLoop(set_as_default=True)
    program = Program(int(sys.argv[1]))
    command, args = sys.argv[2], sys.argv[3:]
    if command == "focused":
        print(focused(program))
    elif command == "state" and len(args) == 1:
        print(state(program, args[0]))
    elif command == "window" and len(args) == 1:
        print(window_kind(program, args[0]))
    elif command == "menu-select" and len(args) == 1:
        menu_select(program, args[0])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
