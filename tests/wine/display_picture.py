#!/usr/bin/python3
"""Saves what the X display shows, or a rectangle of it, as a PNG: one XGetImage of the root window.

xwd does not serve here: Wine gives its windows a colormap of its own, and where a screen's windows
have more than one colormap xwd reads each colormap's windows through the first of them, so that a
window standing outside that one's bounds, such as a combo box's open list, comes out black.

Usage: display_picture.py OUTPUT.png [X Y WIDTH HEIGHT]   (on the display that DISPLAY names)
"""

import ctypes
import struct
import sys
import zlib

Z_PIXMAP = 2
ALL_PLANES = 0xFFFFFFFF


class XImage(ctypes.Structure):
    # Xlib's XImage up to the masks, the fields read here; the rest stays Xlib's.
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int), ("red_mask", ctypes.c_ulong),
                ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong)]


def _xlib():
    xlib = ctypes.CDLL("libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XDefaultRootWindow.restype = ctypes.c_ulong
    xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    xlib.XDefaultScreen.argtypes = [ctypes.c_void_p]
    xlib.XDisplayWidth.argtypes = [ctypes.c_void_p, ctypes.c_int]
    xlib.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
    xlib.XGetImage.restype = ctypes.POINTER(XImage)
    xlib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                               ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    xlib.XFree.argtypes = [ctypes.c_void_p]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    return xlib


def grab(rect=None):
    """The display's pixels as (width, height, rows of RGB bytes); rect is (x, y, width, height)."""
    xlib = _xlib()
    display = xlib.XOpenDisplay(None)
    if not display:
        raise RuntimeError("cannot open the display")
    try:
        screen = xlib.XDefaultScreen(display)
        x, y, width, height = rect or (0, 0, xlib.XDisplayWidth(display, screen),
                                       xlib.XDisplayHeight(display, screen))
        image = xlib.XGetImage(display, xlib.XDefaultRootWindow(display), x, y, width, height,
                               ALL_PLANES, Z_PIXMAP)
        if not image:
            raise RuntimeError(f"XGetImage failed for {width}x{height}+{x}+{y}")
        try:
            pixels = image.contents
            # Xvfb's 24-bit screens: a pixel is four bytes, blue, green, red and a spare one.
            layout = (pixels.bits_per_pixel, pixels.byte_order, pixels.red_mask,
                      pixels.green_mask, pixels.blue_mask)
            if layout != (32, 0, 0xFF0000, 0x00FF00, 0x0000FF):
                raise RuntimeError(f"unexpected pixel layout {layout}")
            data = ctypes.string_at(pixels.data, pixels.bytes_per_line * height)
            rows = []
            for row in range(height):
                start = row * pixels.bytes_per_line
                line = data[start:start + width * 4]
                rgb = bytearray(width * 3)
                rgb[0::3], rgb[1::3], rgb[2::3] = line[2::4], line[1::4], line[0::4]
                rows.append(bytes(rgb))
            return width, height, rows
        finally:
            xlib.XFree(image.contents.data)
            xlib.XFree(image)
    finally:
        xlib.XCloseDisplay(display)


def save_png(path, width, height, rows):
    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)  # 8-bit RGB
    raw = b"".join(b"\0" + row for row in rows)
    with open(path, "wb") as file:
        file.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                   chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    if len(sys.argv) not in (2, 6):
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    rect = tuple(int(value) for value in sys.argv[2:]) or None
    save_png(sys.argv[1], *grab(rect))
    return 0


if __name__ == "__main__":
    sys.exit(main())
