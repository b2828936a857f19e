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
import sys

import pyatspi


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
    app = find_app(sys.argv[1])
    if app is None:
        print(f"no application {sys.argv[1]!r} on the accessibility bus", file=sys.stderr)
        sys.exit(2)
    for text in sys.argv[2:]:
        step(app, text)
    json.dump([describe(d, acc) for d, acc in nodes(app)], sys.stdout)


if __name__ == "__main__":
    main()
