#!/usr/bin/env python3
"""Marks an X window as the one in front, as a desktop's window manager does: gives it the
input focus and names it in the root window's _NET_ACTIVE_WINDOW. The journeys' X server has
no window manager, so nothing else says which window is in front.

    mark-active-window.py <window id>      (decimal or 0x hex)
    mark-active-window.py focused          (the window that has the input focus now)"""
import ctypes
import sys

XA_WINDOW = 33
PROP_MODE_REPLACE = 0
REVERT_TO_PARENT = 2
CURRENT_TIME = 0


def main():
    x = ctypes.CDLL('libX11.so.6')
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XDefaultRootWindow.restype = ctypes.c_ulong
    x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong,
                                  ctypes.c_int, ctypes.c_int, ctypes.c_void_p, ctypes.c_int]
    x.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_ulong]
    x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]
    x.XGetInputFocus.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_int)]
    display = x.XOpenDisplay(None)
    if not display:
        sys.exit('cannot open the display')
    if sys.argv[1] == 'focused':
        focused, revert = ctypes.c_ulong(0), ctypes.c_int(0)
        x.XGetInputFocus(display, ctypes.byref(focused), ctypes.byref(revert))
        window = focused.value
    else:
        window = int(sys.argv[1], 0)
    active = x.XInternAtom(display, b'_NET_ACTIVE_WINDOW', 0)
    value = ctypes.c_ulong(window)  # Xlib takes format-32 data as longs
    x.XSetInputFocus(display, window, REVERT_TO_PARENT, CURRENT_TIME)
    x.XChangeProperty(display, x.XDefaultRootWindow(display), active, XA_WINDOW, 32,
                      PROP_MODE_REPLACE, ctypes.byref(value), 1)
    x.XSync(display, 0)
    x.XCloseDisplay(display)


if __name__ == '__main__':
    main()
