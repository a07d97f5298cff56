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
  a11y_probe.py PID registered        succeeds if the program is on the accessibility bus
  a11y_probe.py PID audit CAPTION     checks that every control shown in the window with the
                                      caption has a name and a fitting role; prints the faults
  a11y_probe.py PID play-set          plays a whole practice set from the menu screen by
                                      accessible names and actions alone, checking what the
                                      program announces; prints the announcements
  a11y_probe.py PID open ITEM CAPTION presses "More", then the menu's ITEM, by actions alone, and
                                      waits for the window with the caption
  a11y_probe.py PID press CAPTION NAME
                                      presses the named button of the shown window with the
                                      caption by its action, and waits for the window to close
An answer button, whose name is its answer, is also found, and shown by `focused`, as its
description ("Answer 1").
Exit status 1 means the program or the menu could not be read in time, or a check failed.
"""

import re
import subprocess
import sys
import time

import dbus
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

ACCESSIBLE = "org.a11y.atspi.Accessible"
ACTION = "org.a11y.atspi.Action"
PROPERTIES = "org.freedesktop.DBus.Properties"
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
        return str(self.node(ref).Get(ACCESSIBLE, "Name", dbus_interface=PROPERTIES))

    def description(self, ref):
        return str(self.node(ref).Get(ACCESSIBLE, "Description", dbus_interface=PROPERTIES))

    def label(self, ref):
        """The name, or for an answer button, whose name is its answer, its description."""
        description = self.description(ref)
        return description if re.fullmatch(r"Answer [1-4]", description) else self.name(ref)

    def role_name(self, ref):
        return str(self.node(ref).GetRoleName(dbus_interface=ACCESSIBLE))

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
            found.append((self.label(ref), self.states(ref)))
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
    window = shown_window(program, caption)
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

# Roles a control may have, by the role names of AT-SPI; anything else shown is a fault.
FITTING_ROLES = {
    "push button", "check box", "radio button", "label", "text", "entry", "graphic", "panel",
    "filler", "grouping", "menu item", "check menu item", "separator", "popup menu", "link",
    "notification", "dialog", "frame", "window", "alert", "scroll bar", "scroll pane",
}
# Roles a screen reader announces as a window of its own: alert, dialog, frame and window.
WINDOW_ROLES = {ROLE_ALERT, 16, 23, 69}
# Roles that carry no name of their own: containers, and labels, which may be empty.
UNNAMED_ROLES = {"panel", "filler", "grouping", "separator", "scroll bar", "scroll pane",
                 "label"}


def shown_window(program, caption):
    def shown():
        return next((window for window in program.windows()
                     if program.name(window) == caption
                     and state_bit(program.states(window), 25)), None)
    return until(f'a shown window named "{caption}"', shown)


def shown_descendants(program, ref):
    found = []
    pending = program.children(ref)
    while pending:
        child = pending.pop(0)
        if state_bit(program.states(child), 25):
            found.append(child)
            pending.extend(program.children(child))
    return found


def audit(program, caption):
    """The faults of the shown window with the caption: controls without a name or a fitting
    role, or described in markup, which a screen reader would read out. A label without words
    has nothing to read, and needs no name. The window itself must read as a window."""
    faults = []
    window = shown_window(program, caption)
    if program.role(window) not in WINDOW_ROLES:
        faults.append(f'the window has the role "{program.role_name(window)}"')
    for ref in shown_descendants(program, window):
        role, name = program.role_name(ref), program.name(ref)
        if role not in FITTING_ROLES:
            faults.append(f'"{name}" has the role "{role}"')
        elif not name and role not in UNNAMED_ROLES:
            faults.append(f"a {role} has no name")
        if "<" in program.description(ref):
            faults.append(f'"{name}" is described in markup: {program.description(ref)}')
    return faults


class Ears:
    """Hears what the program announces: the name of each notification as it shows."""

    def __init__(self, program):
        self.program = program
        self.shown = []
        self.heard = []
        program.bus.add_signal_receiver(self.on_state, signal_name="StateChanged",
                                        dbus_interface="org.a11y.atspi.Event.Object",
                                        sender_keyword="sender", path_keyword="path")
        registry = program.bus.get_object("org.a11y.atspi.Registry",
                                          "/org/a11y/atspi/registry")
        registry.RegisterEvent("object:state-changed:showing", dbus.Array([], signature="s"),
                               "", dbus_interface="org.a11y.atspi.Registry")

    def on_state(self, kind, detail, *_, sender=None, path=None):
        if kind == "showing" and detail == 1:
            self.shown.append((str(sender), str(path)))

    def pump(self):
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)

    def next_shown(self, what, role):
        """The next object of the role that shows, once it has."""
        def found():
            self.pump()
            while self.shown:
                ref = self.shown.pop(0)
                if self.program.role_name(ref) == role:
                    return ref
            return None
        return until(what, found)

    def next_announcement(self, what):
        text = self.program.name(self.next_shown(f"an announcement: {what}", "notification"))
        self.heard.append(text)
        return text


def press(program, ref, name):
    """Runs the control's press action without waiting for its answer: a press that opens a
    modal window answers only once that window has closed."""
    node = program.node(ref)
    actions = [str(node.GetName(i, dbus_interface=ACTION))
               for i in range(int(node.Get(ACTION, "NActions", dbus_interface=PROPERTIES)))]
    index = next((i for i, action in enumerate(actions) if action in ("Press", "press", "click", "Toggle")),
                 None)
    if index is None:
        sys.exit(f'"{name}" has no press action, only {actions}')
    node.DoAction(index, dbus_interface=ACTION, reply_handler=lambda *_: None,
                  error_handler=lambda *_: None)
    program.bus.flush()


def shown_button(program, name, within=None):
    def found():
        roots = [within] if within else program.windows()
        for root in roots:
            for ref in shown_descendants(program, root):
                if program.role_name(ref) == "push button" and name in (
                        program.name(ref), program.label(ref)):
                    return ref
        return None
    return until(f'a shown button named "{name}"', found)


def press_named(program, name, within=None):
    press(program, shown_button(program, name, within), name)


def expect(heard, wanted):
    if heard != wanted:
        sys.exit(f'announced "{heard}", expected "{wanted}"')


def solve(question):
    match = re.fullmatch(r"(\d+) (.) (\d+) = \?", question)
    if not match:
        sys.exit(f'"{question}" is not a question')
    a, sign, b = int(match[1]), match[2], int(match[3])
    return str({"+": a + b, "-": a - b, "x": a * b, "\u00f7": a // b}[sign])


def play_set(program, ears):
    """Addition, Easy, ten questions, the third answered wrong first; then the Statistics
    window, closed with its OK. Each step waits for what the program announces."""
    press_named(program, "Addition")
    press_named(program, "Easy")
    for number in range(1, 11):
        question = ears.next_announcement(f"question {number}")
        right = solve(question)
        answers = {program.name(shown_button(program, f"Answer {n}")) for n in range(1, 5)}
        if right not in answers:
            sys.exit(f'no answer of "{question}" reads {right}, only {sorted(answers)}')
        if number == 3:
            press_named(program, min(answers - {right}))
            expect(ears.next_announcement("the wrong answer's result"), "Wrong")
        press_named(program, right)
        expect(ears.next_announcement("the right answer's result"),
               question[:-1] + right + ". Correct")
        press_named(program, "Next")
    expect(ears.next_announcement("the statistics"),
           "Total Questions: 10. Correct Answers: 9. Wrong Answers: 1. Success: 90 %")
    press_named(program, "OK", shown_window(program, "Statistics"))
    until("the menu screen", lambda: shown_button(program, "More"))


def open_item(program, ears, item, caption):
    """Presses "More", then the item of the menu that shows, by their actions."""
    press_named(program, "More")
    menu = ears.next_shown("the More menu", "popup menu")
    items = {program.name(ref): ref for ref in program.children(menu)}
    if item not in items:
        sys.exit(f'the menu has no item "{item}", only {", ".join(n for n in items if n)}')
    press(program, items[item], item)
    if caption:
        shown_window(program, caption)


def press_and_close(program, caption, name):
    press_named(program, name, shown_window(program, caption))

    def closed():
        return not any(program.name(window) == caption and state_bit(program.states(window), 25)
                       for window in program.windows())
    until(f'"{caption}" to close', closed)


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
    elif command == "registered" and not args:
        sys.exit(0 if program.application() is not None else 1)
    elif command == "audit" and len(args) == 1:
        faults = audit(program, args[0])
        print("\n".join(faults))
        sys.exit(1 if faults else 0)
    elif command == "play-set" and not args:
        ears = Ears(program)
        play_set(program, ears)
        print("\n".join(ears.heard))
    elif command == "open" and len(args) == 2:
        open_item(program, Ears(program), args[0], args[1])
    elif command == "press" and len(args) == 2:
        press_and_close(program, args[0], args[1])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
