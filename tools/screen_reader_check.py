#!/usr/bin/python3
"""What a screen reader gets from the element table, read over AT-SPI as Orca reads it.

Starts the program on a private X server with a window manager and a session bus, finds the
table in the accessibility tree, checks its 118 cells (names, the selected one marked), then
moves the selection the ways a student does (a click with either button, arrow keys, the step
button, the search) and prints the events the table sends for each move. Exits non-zero when a
check fails. Needs python3-pyatspi, at-spi2-core, openbox, xdotool and xvfb.

    tools/screen_reader_check.py build/zelmora
"""

import os
import subprocess
import sys
import time


def outer(program):
    """Runs this script again inside a session bus and an X server."""
    command = ["dbus-run-session", "--", "xvfb-run", "-a", "-s", "-screen 0 1280x1024x24",
               sys.executable, os.path.abspath(__file__), "--inside", os.path.abspath(program)]
    return subprocess.call(command)


def inside(program):
    import gi  # noqa: F401  (pyatspi needs GLib's main loop)
    import pyatspi
    from gi.repository import GLib

    window_manager = subprocess.Popen(["openbox"], stderr=subprocess.DEVNULL)
    time.sleep(0.5)
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    app = subprocess.Popen([program], env=environment, stderr=subprocess.DEVNULL)
    failures = []

    def check(condition, what):
        print(("ok     " if condition else "FAILED ") + what)
        if not condition:
            failures.append(what)

    def find(node, predicate, depth=0):
        if node is None or depth > 12:
            return None
        try:
            if predicate(node):
                return node
            for child in node:
                found = find(child, predicate, depth + 1)
                if found is not None:
                    return found
        except Exception:  # a node that went away while walking
            return None
        return None

    table = None
    for _ in range(300):
        desktop = pyatspi.Registry.getDesktop(0)
        zelmora = next((a for a in desktop if a is not None and a.name.lower().startswith("zelmora")), None)
        table = find(zelmora, lambda n: n.name == "Tabela periódica" and n.childCount >= 118
                     and n.getChildAtIndex(0).getRole() == pyatspi.ROLE_PUSH_BUTTON) if zelmora else None
        if table is not None:
            break
        time.sleep(0.1)
    check(table is not None, "the table is in the accessibility tree")
    if table is None:
        app.kill()
        window_manager.kill()
        return 1

    cells = [table.getChildAtIndex(i) for i in range(118)]
    names = [c.name for c in cells]
    check(all(name.endswith(", %d" % (i + 1)) for i, name in enumerate(names)),
          "118 cells in atomic-number order, named like %r and %r" % (names[0], names[25]))
    selected = [i for i, c in enumerate(cells) if c.getState().contains(pyatspi.STATE_SELECTED)]
    check(len(selected) == 1, "one cell marked selected: %s" % [names[i] for i in selected])
    check(all(c.getState().contains(pyatspi.STATE_SELECTABLE) for c in cells), "every cell is selectable")
    iron = cells[25]
    check(iron.description != "", "a cell is described: %r" % iron.description)
    extents = iron.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    check(extents.width == 29 and extents.height == 27, "a cell has its place on the screen: %s" % (extents,))

    events = []

    def listen(event):
        try:
            name = event.source.name
        except Exception:
            return
        if name in names:
            events.append((event.type, event.detail1, name))
        elif event.type.startswith("object:property-change:accessible-description"):
            events.append(("description", 0, "%s: %s" % (name, event.source.description)))

    pyatspi.Registry.registerEventListener(listen, "object:state-changed:focused",
                                           "object:state-changed:selected", "object:selection-changed",
                                           "object:active-descendant-changed", "focus:",
                                           "object:property-change:accessible-description")
    context = GLib.MainContext.default()

    def pump(seconds):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            while context.pending():
                context.iteration(False)
            time.sleep(0.02)

    def xdotool(*arguments):
        subprocess.call(["xdotool"] + [str(a) for a in arguments], stderr=subprocess.DEVNULL, timeout=10)

    windows = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "Zelmora"],
                             capture_output=True, text=True, timeout=10).stdout.split()
    if windows:
        xdotool("windowactivate", windows[0])
    pump(1)
    focused = [i for i, c in enumerate(cells) if c.getState().contains(pyatspi.STATE_FOCUSED)]
    check(focused == selected, "the start element has the focus: %s" % [names[i] for i in focused])

    def centre(node):
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return box.x + box.width // 2, box.y + box.height // 2

    def click(node, button=1):
        xdotool("mousemove", *centre(node), "click", button)

    def named(name):
        return find(zelmora, lambda n: n.name == name)

    def selected_cells():
        return [i for i, c in enumerate(cells) if c.getState().contains(pyatspi.STATE_SELECTED)]

    # What the student does, and whether the keyboard focus is on the table afterwards. A
    # search leaves the focus in the search box (a screen reader speaks what has the focus).
    steps = [
        ("click on iron", lambda: click(cells[25]), True),
        ("arrow Right", lambda: xdotool("key", "Right"), True),
        ("arrow Down", lambda: xdotool("key", "Down"), True),
        ("next-element button", lambda: click(named("Próximo elemento")), True),
        # The release opens the table's menu; Escape closes it.
        ("right click on gold", lambda: (click(cells[78], 3), xdotool("key", "Escape")), True),
        ("search box: 'ne' and Enter", lambda: (click(named("Localizar elemento")), xdotool("type", "ne"),
                                                 xdotool("key", "Return")), False),
    ]
    for title, act, table_focused in steps:
        before = selected_cells()
        events.clear()
        act()
        deadline = time.monotonic() + 10
        while selected_cells() == before and time.monotonic() < deadline:
            pump(0.1)
        pump(0.5)  # the events that follow the selection
        after = selected_cells()
        print("\n%s: %s -> %s" % (title, [names[i] for i in before], [names[i] for i in after]))
        for kind, detail, name in events:
            print("       %s(%d) %s" % (kind, detail, name))
        if len(after) != 1 or after == before:
            check(False, "%s: one new cell selected" % title)
            continue
        new = names[after[0]]
        check(("object:state-changed:selected", 1, new) in events, "%s: %s is announced as selected" % (title, new))
        check(not before or ("object:state-changed:selected", 0, names[before[0]]) in events,
              "%s: the previous cell is announced as no longer selected" % title)
        if table_focused:
            check(("object:state-changed:focused", 1, new) in events,
                  "%s: the focus lands on %s, which the screen reader speaks" % (title, new))
        else:
            said = "Localizar elemento: Selecionado: " + new
            check(("description", 0, said) in events, "%s: the focused box now says %r" % (title, said))

    app.terminate()
    window_manager.terminate()
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "--inside":
        sys.exit(inside(sys.argv[2]))
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    sys.exit(outer(sys.argv[1]))
