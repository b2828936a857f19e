"""Reads an application's accessibility tree over AT-SPI, as a screen reader
(Orca) does, and works its controls: run with /usr/bin/python3 (pyatspi) in the
test desktop's environment.

    atspi_reader.py APP [STEP...]

Each STEP is "NAME:ACTION" (do the action of the first object of that name, for
example "Mute:Toggle") or "NAME=VALUE" (set its value); the steps run in order.
Then the whole tree of APP is printed as JSON: one object per node, in tree
order, with its depth, name, role, states, actions, extents on the screen
([x, y, width, height]), (for values) value,
minimum and maximum, and (for documents) the number of characters. Exits 2 when APP is not on the bus or a step finds nothing.
"""

import json
import os
import subprocess
import sys
import time

# Loaded where the reader runs (/usr/bin/python3); a test that only imports Tree
# below does not need it.
pyatspi = None


def nodes(root, depth=0):
    for child in root:
        if child is None:
            continue
        yield depth, child
        yield from nodes(child, depth + 1)


def describe(depth, acc):
    node = {"depth": depth, "name": acc.name, "role": acc.getRoleName(),
            "states": sorted(pyatspi.stateToString(s) for s in acc.getState().getStates())}
    try:
        action = acc.queryAction()
        node["actions"] = [action.getName(i) for i in range(action.nActions)]
    except NotImplementedError:
        node["actions"] = []
    try:
        box = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        node["extents"] = [box.x, box.y, box.width, box.height]
    except NotImplementedError:
        pass
    if node["role"].startswith("document"):
        try:
            node["characters"] = acc.queryText().characterCount
        except NotImplementedError:
            pass
    try:
        value = acc.queryValue()
        node.update(value=value.currentValue, minimum=value.minimumValue,
                    maximum=value.maximumValue)
    except NotImplementedError:
        pass
    if node["role"] in ("spin button", "text", "combo box"):
        try:
            text = acc.queryText()
            node["text"] = text.getText(0, text.characterCount)
        except NotImplementedError:
            pass
    return node


def find_app(name):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == name:
            return app
    return None


def step(app, text):
    if ":" in text:
        name, verb = text.rsplit(":", 1)
    else:
        name, _, verb = text.partition("=")
    target = next((acc for _, acc in nodes(app) if acc.name == name), None)
    if target is None:
        sys.exit(f"no object named {name!r}")
    if ":" in text:
        action = target.queryAction()
        names = [action.getName(i).lower() for i in range(action.nActions)]
        if verb.lower() not in names:
            sys.exit(f"{name!r} has no action {verb!r}, only {names}")
        action.doAction(names.index(verb.lower()))
    else:
        target.queryValue().currentValue = float(verb)


def main():
    global pyatspi
    import pyatspi as loaded
    pyatspi = loaded
    app = find_app(sys.argv[1])
    if app is None:
        print(f"no application {sys.argv[1]!r} on the accessibility bus", file=sys.stderr)
        sys.exit(2)
    for text in sys.argv[2:]:
        step(app, text)
    json.dump([describe(d, acc) for d, acc in nodes(app)], sys.stdout)


if __name__ == "__main__":
    main()


class Tree:
    """An application's tree as a test reads it: this reader run in the test
    desktop's environment, its nodes grouped by top-level window.

        tree = Tree(desk, "Pebbleplay")
        windows = tree.read("Mute:Toggle")       # [(window node, [nodes under it])]
        tree.wait("the list shown", lambda w: Tree.window_with(w, "list"))
        tree.focused(nodes)                      # names of the focused controls
    """

    def __init__(self, desk, app):
        self.desk = desk
        self.app = app

    def read(self, *steps):
        r = subprocess.run(["/usr/bin/python3", os.path.abspath(__file__), self.app, *steps],
                           env=self.desk.env, capture_output=True, text=True, timeout=60)
        if r.returncode != 0:
            raise AssertionError(f"atspi_reader {' '.join(steps)}: {r.stderr.strip()[-800:]}")
        windows = []
        for node in json.loads(r.stdout):
            if node["depth"] == 0:
                windows.append((node, []))
            elif windows:
                windows[-1][1].append(node)
        return windows

    def wait(self, what, predicate, timeout=10):
        """Reads the tree until predicate(windows) gives something true, and returns
        it; on timeout fails with the named nodes read last."""
        deadline = time.monotonic() + timeout
        windows = []
        while True:
            try:
                windows = self.read()
            except AssertionError:
                # An object went away while the tree was walked: read it again.
                if time.monotonic() > deadline:
                    raise
                time.sleep(0.2)
                continue
            got = predicate(windows)
            if got:
                return got
            if time.monotonic() > deadline:
                seen = [[(n["name"], n["role"], n.get("text"), n["states"]) for n in nodes
                         if n["name"]] for _, nodes in windows]
                raise AssertionError(f"timed out waiting for {what}; the tree read last: {seen}")
            time.sleep(0.2)

    @staticmethod
    def window_with(windows, role, name=None):
        """The nodes of the first window holding a node of that role (and name)."""
        return next((nodes for _, nodes in windows
                     if any(n["role"] == role and (name is None or n["name"] == name)
                            for n in nodes)), None)

    @staticmethod
    def node(nodes, name, role):
        return next((n for n in nodes if (n["name"], n["role"]) == (name, role)), None)

    @staticmethod
    def focused(nodes):
        """(name, role) of the focused controls, list items left out (a list keeps
        its current item focused while it is itself hidden)."""
        return [(n["name"], n["role"]) for n in nodes or []
                if "focused" in n["states"] and n["role"] != "list item"]
