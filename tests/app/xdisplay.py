"""The few things that the window tests ask of the X server itself: find the game's window, read its pixels,
close it as a window manager's close button does, and save a picture. Input goes through xdotool alone.

It talks to libX11 through ctypes, so that any python3 will do and nothing more need be installed.
"""

import ctypes
import ctypes.util
import os
import struct
import subprocess
import zlib

_ZPIXMAP = 2
_ALL_PLANES = 0xFFFFFFFF
_CLIENT_MESSAGE = 33
_NO_EVENT_MASK = 0


class _XImage(ctypes.Structure):
    # The leading fields of Xlib's XImage, which are all that is read.
    _fields_ = [(name, ctypes.c_int) for name in ("width", "height", "xoffset", "format")]
    _fields_ += [("data", ctypes.POINTER(ctypes.c_ubyte))]
    _fields_ += [(name, ctypes.c_int) for name in ("byte_order", "bitmap_unit", "bitmap_bit_order",
                                                   "bitmap_pad", "depth", "bytes_per_line", "bits_per_pixel")]


class _ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class _Event(ctypes.Union):
    # Xlib's XEvent is a union padded to 24 longs.
    _fields_ = [("client", _ClientMessage), ("pad", ctypes.c_long * 24)]


def _library():
    x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    x11.XGetImage.restype = ctypes.POINTER(_XImage)
    x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                              ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    x11.XDestroyImage.argtypes = [ctypes.POINTER(_XImage)]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.POINTER(_Event)]
    x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    return x11


class Picture:
    """Pixels as rows of (red, green, blue), read from the screen."""

    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, rgb

    def pixel(self, x, y):
        offset = 3 * (y * self.width + x)
        return tuple(self.rgb[offset:offset + 3])

    def mean(self, box):
        """The mean colour of a box (left, top, right, bottom), edges clamped to the picture."""
        left, top, right, bottom = (max(0, box[0]), max(0, box[1]), min(self.width, box[2]),
                                    min(self.height, box[3]))
        totals, count = [0, 0, 0], 0
        for y in range(top, bottom):
            row = self.rgb[3 * (y * self.width + left):3 * (y * self.width + right)]
            for channel in range(3):
                totals[channel] += sum(row[channel::3])
            count += right - left
        return tuple(total / max(count, 1) for total in totals)

    def save_png(self, path):
        rows = b"".join(b"\0" + bytes(self.rgb[3 * y * self.width:3 * (y + 1) * self.width])
                        for y in range(self.height))

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)  # 8-bit RGB
        with open(path, "wb") as file:
            file.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                       chunk(b"IDAT", zlib.compress(rows, 6)) + chunk(b"IEND", b""))


class Display:
    def __init__(self):
        self._x11 = _library()
        self._display = self._x11.XOpenDisplay(os.environ.get("DISPLAY", "").encode() or None)
        if not self._display:
            raise RuntimeError("cannot open the X display " + os.environ.get("DISPLAY", "(unset)"))

    def close(self):
        self._x11.XCloseDisplay(self._display)

    def capture(self, window, width, height):
        """The window's pixels, or None while it cannot be read (not mapped yet, or gone)."""
        image = self._x11.XGetImage(self._display, window, 0, 0, width, height, _ALL_PLANES, _ZPIXMAP)
        if not image:
            return None
        try:
            shape = image.contents
            if shape.bits_per_pixel != 32 or shape.byte_order != 0:
                raise RuntimeError("expected a 32-bit little-endian screen, as Xvfb's -screen 0 WxHx24 gives")
            raw = ctypes.string_at(shape.data, shape.bytes_per_line * shape.height)
            rgb = bytearray(3 * shape.width * shape.height)
            for y in range(shape.height):
                row = raw[y * shape.bytes_per_line:y * shape.bytes_per_line + 4 * shape.width]
                # Each pixel is blue, green, red and an unused byte.
                rgb[3 * y * shape.width + 0:3 * (y + 1) * shape.width:3] = row[2::4]
                rgb[3 * y * shape.width + 1:3 * (y + 1) * shape.width:3] = row[1::4]
                rgb[3 * y * shape.width + 2:3 * (y + 1) * shape.width:3] = row[0::4]
            return Picture(shape.width, shape.height, rgb)
        finally:
            self._x11.XDestroyImage(image)

    def request_close(self, window):
        """Asks the window to close, with the WM_DELETE_WINDOW message that a window manager sends when its
        close button is pressed."""
        protocols = self._x11.XInternAtom(self._display, b"WM_PROTOCOLS", False)
        delete = self._x11.XInternAtom(self._display, b"WM_DELETE_WINDOW", False)
        event = _Event()
        event.client.type = _CLIENT_MESSAGE
        event.client.window = window
        event.client.message_type = protocols
        event.client.format = 32
        event.client.data[0] = delete
        event.client.data[1] = 0  # CurrentTime
        if not self._x11.XSendEvent(self._display, window, False, _NO_EVENT_MASK, ctypes.byref(event)):
            raise RuntimeError("the close request could not be sent")
        self._x11.XSync(self._display, False)


def find_window(pid, title, timeout):
    """The id of the shown window with this title that belongs to the process, once there is one."""
    try:
        found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(pid), "--name",
                                f"^{title}$"], capture_output=True, text=True, timeout=timeout, check=True)
    except subprocess.TimeoutExpired:
        return None
    return int(found.stdout.split()[0])
