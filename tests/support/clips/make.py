#!/usr/bin/env python3
"""Writes the clips that no machine can play, for the tests of an unplayable video.

Junk.webm: 20 KB of random bytes. Empty.webm: nothing. Undecodable.mp4: a well-formed MP4 whose one
track is H.264, which the test machines have no decoder for.
"""
import random
import struct
from pathlib import Path


def box(kind, *parts):
    body = b"".join(parts)
    return struct.pack(">I4s", 8 + len(body), kind) + body


def full(kind, version, flags, *parts):
    return box(kind, struct.pack(">I", version << 24 | flags), *parts)


MATRIX = struct.pack(">9I", 0x10000, 0, 0, 0, 0x10000, 0, 0, 0, 0x40000000)
SPS = bytes.fromhex("6742c01e95a0f62200000300020000030064")
PPS = bytes.fromhex("68ce3c80")
SAMPLE = struct.pack(">I", 12) + bytes.fromhex("65888400ffe00a0b0c0d0e0f")


def undecodable():
    avcc = box(b"avcC", bytes([1, 66, 0xC0, 30, 0xFF, 0xE1]), struct.pack(">H", len(SPS)), SPS,
               b"\x01", struct.pack(">H", len(PPS)), PPS)
    avc1 = box(b"avc1", bytes(6), struct.pack(">H", 1), bytes(16), struct.pack(">HHIIIH", 64, 64, 0x480000,
               0x480000, 0, 1), bytes(32), struct.pack(">Hh", 0x18, -1), avcc)

    def movie(offset):
        stbl = box(b"stbl", full(b"stsd", 0, 0, struct.pack(">I", 1), avc1),
                   full(b"stts", 0, 0, struct.pack(">III", 1, 1, 1000)),
                   full(b"stsc", 0, 0, struct.pack(">IIII", 1, 1, 1, 1)),
                   full(b"stsz", 0, 0, struct.pack(">III", 0, 1, len(SAMPLE))),
                   full(b"stco", 0, 0, struct.pack(">II", 1, offset)))
        minf = box(b"minf", full(b"vmhd", 0, 1, bytes(8)),
                   box(b"dinf", full(b"dref", 0, 0, struct.pack(">I", 1), full(b"url ", 0, 1))), stbl)
        mdia = box(b"mdia", full(b"mdhd", 0, 0, struct.pack(">IIIIHH", 0, 0, 1000, 1000, 0x55C4, 0)),
                   full(b"hdlr", 0, 0, bytes(4), b"vide", bytes(12), b"Video\0"), minf)
        tkhd = full(b"tkhd", 0, 3, struct.pack(">IIIII", 0, 0, 1, 0, 1000), bytes(8),
                    struct.pack(">hhHH", 0, 0, 0, 0), MATRIX, struct.pack(">II", 64 << 16, 64 << 16))
        mvhd = full(b"mvhd", 0, 0, struct.pack(">IIIIIH", 0, 0, 1000, 1000, 0x10000, 0x100), bytes(10),
                    MATRIX, bytes(24), struct.pack(">I", 2))
        return box(b"moov", mvhd, box(b"trak", tkhd, mdia))

    ftyp = box(b"ftyp", b"isom", struct.pack(">I", 512), b"isomiso2avc1mp41")
    offset = len(ftyp) + len(movie(0)) + 8
    return ftyp + movie(offset) + box(b"mdat", SAMPLE)


here = Path(__file__).parent
(here / "Junk.webm").write_bytes(random.Random(1).randbytes(20 * 1024))
(here / "Empty.webm").write_bytes(b"")
(here / "Undecodable.mp4").write_bytes(undecodable())
