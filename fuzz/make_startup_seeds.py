#!/usr/bin/env python3
"""Writes the seed options files of the start-up fuzz target into seeds/startup/: the
default settings with edge values of the 80-bit real in the zoom factor (and a few in
the other reals and the grid step). Run once after changing the record's layout."""

import pathlib
import struct


def real(significand, exponent_and_sign):
    return struct.pack("<QH", significand, exponent_and_sign)


def text(value, size):
    data = value.encode()
    return bytes([len(data)]) + data + bytes(size - len(data))


ONE = real(1 << 63, 0x3FFF)
TWO = real(1 << 63, 0x4000)
HALF_PERCENT = real(0xA3D70A3D70A3D70A, 0x3FF7)  # 0.005


def record(zoom=ONE, quality=TWO, grade=HALF_PERCENT, snap_on=0, snap_aspect=1):
    data = text("", 80) + text("", 80) + text(".pic", 80) + text("", 80) + text(".mac", 80)
    data += bytes([1, 1, 0]) + quality + bytes([1]) + grade + bytes([snap_on])
    data += struct.pack("<h", snap_aspect) + zoom + text("1mm", 20) + text("0.4pt", 20)
    assert len(data) == 484
    return data


EDGES = {
    "one": ONE,
    "zero": real(0, 0),
    "negative_zero": real(0, 0x8000),
    "infinity": real(1 << 63, 0x7FFF),
    "negative_infinity": real(1 << 63, 0xFFFF),
    "nan": real(0xC000000000000000, 0x7FFF),
    "largest": real((1 << 64) - 1, 0x7FFE),
    "smallest_normal": real(1 << 63, 0x0001),
    "exponent_two": real(1 << 63, 0x0002),
    "smallest_denormal": real(1, 0),
    "pseudo_denormal": real(1 << 63, 0),
    "unnormal": real(1 << 62, 0x3FFF),
    "pseudo_infinity": real(0, 0x7FFF),
    "tiny": real(0xB7E6A2A4BCE0F6D5, 0x000C),
    "third": real(0xAAAAAAAAAAAAAAAB, 0x3FFD),
}

folder = pathlib.Path(__file__).parent / "seeds" / "startup"
folder.mkdir(exist_ok=True)
for name, value in EDGES.items():
    (folder / f"zoom_{name}.opt").write_bytes(record(zoom=value))
(folder / "quality_nan.opt").write_bytes(record(quality=EDGES["nan"], grade=EDGES["infinity"]))
(folder / "snap_on_zero.opt").write_bytes(record(snap_on=1, snap_aspect=0))
(folder / "snap_on_tiny_zoom.opt").write_bytes(record(zoom=EDGES["smallest_normal"], snap_on=1, snap_aspect=-32768))
