#!/usr/bin/env python3
"""Writes the clips that no machine can play, for the tests of an unplayable video.

Junk.webm: 20 KB of random bytes. Empty.webm: nothing. Undecodable.mp4: a well-formed MP4 whose one
track is H.264, which the test machines have no decoder for.

And a short clip in four forms, for the tests of a clip that stops short: Short.webm, 2 s at 60 pictures a
second made of Lion Cage's first picture and one small picture again and again; Cut.webm, its first 40 % of
bytes; Corrupt.webm, its second half random; Endless.webm, whole but with no duration in its header.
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


def vint(data, at):
    """The EBML variable-length integer at `at`, with its length; its marker bit kept when it is an id."""
    length = 1
    while not data[at] & (0x80 >> (length - 1)):
        length += 1
    return int.from_bytes(data[at:at + length], "big"), length


def size(value):
    return bytes([0x01]) + value.to_bytes(7, "big")  # always eight bytes: simpler, and valid


def element(ident, *parts):
    body = b"".join(parts)
    return ident.to_bytes((ident.bit_length() + 7) // 8, "big") + size(len(body)) + body


def children(data, start, end):
    while start < end:
        ident, id_length = vint(data, start)
        length, size_length = vint(data, start + id_length)
        length &= (1 << (7 * size_length)) - 1
        body = start + id_length + size_length
        yield ident, data[start:body + length], data[body:body + length]
        start = body + length


def short_clips(source):
    """Lion Cage's clip is one VP8 track; its first picture is a key frame, which the small ones follow."""
    data = source.read_bytes()
    (_, ebml, _), (_, _, segment) = children(data, 0, len(data))
    parts = {ident: (whole, body) for ident, whole, body in children(segment, 0, len(segment))}
    tracks = parts[0x1654AE6B][0]
    frames = [body[4:] for ident, _, cluster in children(segment, 0, len(segment)) if ident == 0x1F43B675
              for ident, _, body in children(cluster, 0, len(cluster)) if ident == 0xA3]
    key, small = frames[0], min(frames[1:], key=len)
    # Each picture lasts 1/60 s.
    tracks = tracks.replace((50_000_000).to_bytes(4, "big"), (16_666_667).to_bytes(4, "big"))
    pictures = 120
    blocks = [element(0xA3, b"\x81", (round(n * 1000 / 60)).to_bytes(2, "big"), b"\x80" if n == 0 else b"\x00",
                      key if n == 0 else small) for n in range(pictures)]
    cluster = element(0x1F43B675, element(0xE7, b"\x00"), *blocks)
    scale = element(0x2AD7B1, (1_000_000).to_bytes(3, "big"))
    duration = element(0x4489, struct.pack(">d", pictures * 1000 / 60))

    def clip(*info):
        return ebml + element(0x18538067, element(0x1549A966, scale, *info), tracks, cluster)

    whole = clip(duration)
    half = len(whole) // 2
    return {"Short.webm": whole, "Cut.webm": whole[:len(whole) * 4 // 10],
            "Corrupt.webm": whole[:half] + random.Random(2).randbytes(len(whole) - half),
            "Endless.webm": clip()}


here = Path(__file__).parent
for name, clip in short_clips(here / "../../../assets/LionCage/Clip.webm").items():
    (here / name).write_bytes(clip)
(here / "Junk.webm").write_bytes(random.Random(1).randbytes(20 * 1024))
(here / "Empty.webm").write_bytes(b"")
(here / "Undecodable.mp4").write_bytes(undecodable())
