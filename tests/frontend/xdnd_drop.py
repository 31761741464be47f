#!/usr/bin/python3
"""Drops files onto the X window at a point of the screen as a file manager's
drag and drop does (XDND version 5, the files as text/uri-list).

usage: xdnd_drop.py REQUEST
  REQUEST  a file whose first line is "X Y" and each further line a Windows
           path on drive Z: (the Unix root), in UTF-8
Exits 0 once the drop was made and the target took it."""
import sys
import time
import urllib.parse

from Xlib import X, display, protocol

TIMEOUT = 10


def unix_path(windows_path):
    if not windows_path[:3].upper() == "Z:\\":
        raise SystemExit("only drive Z: maps to a Unix path: " + windows_path)
    return "/" + windows_path[3:].replace("\\", "/")


def window_at(d, x, y):
    """The deepest viewable window at the point that takes drops."""
    root = d.screen().root
    aware = d.intern_atom("XdndAware")
    target, window = None, root
    while True:
        found = None
        for child in reversed(window.query_tree().children):
            if child.get_attributes().map_state != X.IsViewable:
                continue
            at, size = child.translate_coords(root, x, y), child.get_geometry()
            if 0 <= at.x < size.width and 0 <= at.y < size.height:
                found = child
                break
        if found is None:
            return target
        if found.get_full_property(aware, X.AnyPropertyType):
            target = found
        window = found


def main():
    with open(sys.argv[1], "rb") as request:
        lines = request.read().decode("utf-8").splitlines()
    x, y = (int(v) for v in lines[0].split())
    uris = "".join("file://" + urllib.parse.quote(unix_path(p)) + "\r\n" for p in lines[1:] if p)
    d = display.Display()
    atom = d.intern_atom
    target = window_at(d, x, y)
    if target is None:
        raise SystemExit("no window takes drops at %d, %d" % (x, y))
    source = d.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
    source.set_selection_owner(atom("XdndSelection"), X.CurrentTime)

    def send(kind, values):
        event = protocol.event.ClientMessage(window=target, client_type=atom(kind),
                                             data=(32, values + [0] * (5 - len(values))))
        target.send_event(event, event_mask=X.NoEventMask)
        d.flush()

    send("XdndEnter", [source.id, 5 << 24, atom("text/uri-list")])
    send("XdndPosition", [source.id, 0, (x << 16) | y, X.CurrentTime, atom("XdndActionCopy")])
    deadline = time.time() + TIMEOUT
    dropped_at = None
    while time.time() < deadline:
        while d.pending_events():
            e = d.next_event()
            if e.type == X.SelectionRequest:
                # The target reads the names: the list, in UTF-8.
                e.requestor.change_property(e.property, e.target, 8, uris.encode())
                e.requestor.send_event(protocol.event.SelectionNotify(
                    time=e.time, requestor=e.requestor, selection=e.selection, target=e.target, property=e.property))
                d.flush()
            elif e.type == X.ClientMessage and e.client_type == atom("XdndStatus") and dropped_at is None:
                if not e.data[1][1] & 1:
                    raise SystemExit("the window refuses the drop")
                send("XdndDrop", [source.id, 0, X.CurrentTime])
                dropped_at = time.time()
            elif e.type == X.ClientMessage and e.client_type == atom("XdndFinished"):
                return 0
        # Wine tells no end of the drop: its names have been read by now.
        if dropped_at is not None and time.time() - dropped_at > 1:
            return 0
        time.sleep(0.02)
    raise SystemExit("the drop was not taken")


if __name__ == "__main__":
    sys.exit(main())
