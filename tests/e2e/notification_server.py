"""A desktop notification server for the tests: it owns org.freedesktop.Notifications on the
session bus, shows nothing, and writes every call it receives to a log, one JSON object a line:

    {"call": "Notify", "at": <time.time()>, "id": 1, "app_name": ..., "app_icon": ...,
     "summary": ..., "body": ..., "actions": [...], "hints": {...}, "expire_timeout": -1}
    {"call": "CloseNotification", "at": ..., "id": 1}

A line "ready" is printed on stdout once the name is owned. A test may make it invoke a
notice's action by writing "<id> <action key>" into the file named by --actions.

usage: notification_server.py LOG [--actions FIFO]
Needs Debian's python3-dbus and python3-gi.
"""
import json
import os
import sys
import time

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

NAME = "org.freedesktop.Notifications"
PATH = "/org/freedesktop/Notifications"


def plain(value):
    """D-Bus values as JSON ones (a byte stays a number)."""
    if isinstance(value, (dbus.Dictionary, dict)):
        return {str(k): plain(v) for k, v in value.items()}
    if isinstance(value, (dbus.Array, list, tuple)):
        return [plain(v) for v in value]
    if isinstance(value, (dbus.Byte, dbus.Int16, dbus.Int32, dbus.Int64, dbus.UInt16, dbus.UInt32, dbus.UInt64,
                          int)):
        return int(value)
    if isinstance(value, dbus.Boolean):
        return bool(value)
    return str(value)


class Server(dbus.service.Object):
    def __init__(self, bus, log):
        super().__init__(bus, PATH)
        self.log = log
        self.next_id = 1

    def record(self, entry):
        entry["at"] = time.time()
        self.log.write(json.dumps(entry) + "\n")
        self.log.flush()

    @dbus.service.method(NAME, in_signature="susssasa{sv}i", out_signature="u")
    def Notify(self, app_name, replaces_id, app_icon, summary, body, actions, hints, expire_timeout):
        nid = int(replaces_id) or self.next_id
        if not replaces_id:
            self.next_id += 1
        self.record({"call": "Notify", "id": nid, "replaces_id": int(replaces_id), "app_name": str(app_name),
                     "app_icon": str(app_icon), "summary": str(summary), "body": str(body),
                     "actions": plain(actions), "hints": plain(hints), "expire_timeout": int(expire_timeout)})
        return dbus.UInt32(nid)

    @dbus.service.method(NAME, in_signature="u", out_signature="")
    def CloseNotification(self, nid):
        self.record({"call": "CloseNotification", "id": int(nid)})
        self.NotificationClosed(nid, dbus.UInt32(3))

    @dbus.service.method(NAME, in_signature="", out_signature="as")
    def GetCapabilities(self):
        return ["actions", "body"]

    @dbus.service.method(NAME, in_signature="", out_signature="ssss")
    def GetServerInformation(self):
        return ("pimbleton-test", "Pimbleton", "1", "1.2")

    @dbus.service.signal(NAME, signature="uu")
    def NotificationClosed(self, nid, reason):
        pass

    @dbus.service.signal(NAME, signature="us")
    def ActionInvoked(self, nid, action):
        pass


def main():
    log_path = sys.argv[1]
    actions = sys.argv[sys.argv.index("--actions") + 1] if "--actions" in sys.argv else None
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    log = open(log_path, "a")
    server = Server(bus, log)
    name = dbus.service.BusName(NAME, bus, do_not_queue=True)
    loop = GLib.MainLoop()
    if actions:
        def poll():
            if os.path.exists(actions):
                with open(actions) as f:
                    lines = f.read().split("\n")
                os.unlink(actions)
                for line in filter(None, lines):
                    nid, key = line.split(" ", 1)
                    server.record({"call": "invoke", "id": int(nid), "action": key})
                    server.ActionInvoked(dbus.UInt32(int(nid)), key)
            return True
        GLib.timeout_add(100, poll)
    print("ready", flush=True)
    try:
        loop.run()
    finally:
        del name


if __name__ == "__main__":
    main()
