"""The pixels of a PNG file in truecolour (8 bits) or with a palette, read
with zlib alone."""

import struct
import zlib

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
# Colour type: bytes per pixel at a depth of 8 bits.
TRUECOLOUR_BYTES = {2: 3, 6: 4}


def paeth(left, up, up_left):
    estimate = left + up - up_left
    distance_left, distance_up, distance_up_left = abs(estimate - left), abs(estimate - up), abs(estimate - up_left)
    if distance_left <= distance_up and distance_left <= distance_up_left:
        return left
    return up if distance_up <= distance_up_left else up_left


PALETTE = 3


def read_rgb(path):
    """(width, height, rows): each row the bytes R G B of its pixels. Raises
    ValueError for a file that is no PNG of 8-bit truecolour or with a
    palette, without interlace."""
    with open(path, "rb") as file:
        data = file.read()
    if not data.startswith(PNG_SIGNATURE):
        raise ValueError(f"{path} is no PNG file")
    offset, header, compressed, palette = len(PNG_SIGNATURE), None, b"", b""
    while offset + 8 <= len(data):
        length, kind = struct.unpack_from(">I4s", data, offset)
        body = data[offset + 8 : offset + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"PLTE":
            palette = body
        elif kind == b"IDAT":
            compressed += body
        elif kind == b"IEND":
            break
        offset += 12 + length
    if header is None:
        raise ValueError(f"{path} has no IHDR chunk")
    width, height, depth, colour, _, _, interlace = header
    paletted = colour == PALETTE and depth in (1, 2, 4, 8) and palette
    if not (paletted or (depth == 8 and colour in TRUECOLOUR_BYTES)) or interlace:
        raise ValueError(f"{path} is neither 8-bit truecolour nor paletted without interlace (depth {depth}, colour type {colour})")
    step = 1 if paletted else TRUECOLOUR_BYTES[colour]
    raw = zlib.decompress(compressed)
    stride = (width * depth + 7) // 8 if paletted else width * step
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1 : start + 1 + stride])
        for x in range(stride):
            left = line[x - step] if x >= step else 0
            up = previous[x]
            up_left = previous[x - step] if x >= step else 0
            if kind == 1:
                line[x] = (line[x] + left) & 0xFF
            elif kind == 2:
                line[x] = (line[x] + up) & 0xFF
            elif kind == 3:
                line[x] = (line[x] + ((left + up) >> 1)) & 0xFF
            elif kind == 4:
                line[x] = (line[x] + paeth(left, up, up_left)) & 0xFF
            elif kind != 0:
                raise ValueError(f"{path}: row {y} has the unknown filter {kind}")
        previous = line
        if paletted:
            per_byte = 8 // depth
            indexes = [(line[x // per_byte] >> (8 - depth * (x % per_byte + 1))) & ((1 << depth) - 1) for x in range(width)]
            rows.append(b"".join(palette[3 * index : 3 * index + 3] for index in indexes))
        else:
            rows.append(bytes(line) if step == 3 else bytes(b for i, b in enumerate(line) if i % 4 != 3))
    return width, height, rows
