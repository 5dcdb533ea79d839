#!/usr/bin/env python3
"""Plays a key timeline into the game's window under X (for example Xvfb), with real key events.

Each event is sent when the game's own clock, read from its --trace lines, reaches the event's time,
so the run does not depend on how fast the machine draws. At the end it saves a picture of the
window, closes it as a window manager would (WM_DELETE_WINDOW) and prints the last state line.

  play_keys_in_window.py BINARY TIMELINE PICTURE.png -- GAME-OPTIONS...

The timeline uses the --input format's key lines: `<seconds> key <name> down|up` (names as the
game's, `_` for spaces: left_shift, space, up, right, return, ...). Needs xdotool and ImageMagick
(its `import` takes the picture of the window).
"""
import ctypes
import json
import subprocess
import sys

X_NAMES = {"left_shift": "Shift_L", "space": "space", "up": "Up", "down": "Down", "left": "Left",
           "right": "Right", "escape": "Escape", "p": "p", "x": "x", "return": "Return", "tab": "Tab",
           "keypad_enter": "KP_Enter"}


def close_window(window_id):
    x = ctypes.cdll.LoadLibrary("libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("l", ctypes.c_long * 5)]

    class XEvent(ctypes.Union):
        _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

    display = x.XOpenDisplay(None)
    ev = XEvent()
    ev.xclient.type = 33  # ClientMessage
    ev.xclient.window = window_id
    ev.xclient.message_type = x.XInternAtom(display, b"WM_PROTOCOLS", 0)
    ev.xclient.format = 32
    ev.xclient.l[0] = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(XEvent)]
    x.XSendEvent(display, window_id, 0, 0, ctypes.byref(ev))
    x.XFlush.argtypes = [ctypes.c_void_p]
    x.XFlush(display)


def main():
    if len(sys.argv) < 5 or sys.argv[4] != "--":
        print(__doc__)
        return 2
    binary, timeline, picture, game_options = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[5:]
    events = []
    for line in open(timeline):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        t, kind, name, updown = line.split()
        if kind == "key":
            events.append((float(t), X_NAMES.get(name, name), updown))
    end = (events[-1][0] if events else 0) + 2.0
    game = subprocess.Popen([binary, "--trace", *game_options], stdout=subprocess.PIPE, text=True)
    window = subprocess.check_output(["xdotool", "search", "--sync", "--name", "Ridgeline"], text=True).split()[0]
    subprocess.call(["xdotool", "windowfocus", window])
    i, last = 0, None
    for line in game.stdout:
        last = json.loads(line)
        while i < len(events) and last["time"] >= events[i][0]:
            _, key, updown = events[i]
            subprocess.call(["xdotool", "keydown" if updown == "down" else "keyup", "--window", window, key])
            i += 1
        if last["time"] > end:
            break
    subprocess.call(["import", "-window", window, picture])
    close_window(int(window))
    status = game.wait()
    print(json.dumps(last))
    return status


if __name__ == "__main__":
    sys.exit(main())
