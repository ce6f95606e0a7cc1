#!/usr/bin/env python3
"""Draws the logo and the three agent mascots as RGBA PNGs.

Flat shapes only, painted row by row as horizontal spans, so the files stay
small and the script needs nothing beyond the standard library.
Run from anywhere: python3 web/assets/make-artwork.py
"""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def rgba(hex_colour, alpha=255):
    h = hex_colour.lstrip('#')
    return bytes((int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16), alpha))


def ellipse(cx, cy, rx, ry, colour):
    """A filled ellipse in unit coordinates (0..1 of the picture's side)."""
    def span(y):
        dy = (y - cy) / ry
        if abs(dy) >= 1:
            return None
        half = rx * math.sqrt(1 - dy * dy)
        return cx - half, cx + half
    return span, colour


def circle(cx, cy, r, colour):
    return ellipse(cx, cy, r, r, colour)


def rounded_rect(x0, y0, x1, y1, radius, colour):
    def span(y):
        if y < y0 or y >= y1:
            return None
        inset = 0.0
        if y < y0 + radius:
            d = (y0 + radius - y) / radius
            inset = radius * (1 - math.sqrt(max(0.0, 1 - d * d)))
        elif y > y1 - radius:
            d = (y - (y1 - radius)) / radius
            inset = radius * (1 - math.sqrt(max(0.0, 1 - d * d)))
        return x0 + inset, x1 - inset
    return span, colour


def paint(size, shapes):
    """Rows of RGBA pixels: later shapes cover earlier ones."""
    clear = bytes(4)
    rows = []
    for py in range(size):
        y = (py + 0.5) / size
        row = bytearray(clear * size)
        for span, colour in shapes:
            hit = span(y)
            if hit is None:
                continue
            a = max(0, int(round(hit[0] * size)))
            b = min(size, int(round(hit[1] * size)))
            if b > a:
                row[a * 4:b * 4] = colour * (b - a)
        rows.append(bytes(row))
    return rows


def write_png(path, size, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xFFFFFFFF)

    raw = b''.join(b'\x00' + row for row in rows)
    png = b'\x89PNG\r\n\x1a\n'
    png += chunk(b'IHDR', struct.pack('>IIBBBBB', size, size, 8, 6, 0, 0, 0))
    png += chunk(b'IDAT', zlib.compress(raw, 9))
    png += chunk(b'IEND', b'')
    with open(path, 'wb') as out:
        out.write(png)
    print(f'{os.path.basename(path)}: {size}x{size}, {len(png)} bytes')


def eyes(cx, cy, gap, r, look_x=0.0, look_y=0.0):
    white, pupil, glint = rgba('#ffffff'), rgba('#1a1625'), rgba('#ffffff')
    shapes = []
    for ex in (cx - gap, cx + gap):
        shapes.append(circle(ex, cy, r, white))
        shapes.append(circle(ex + look_x * r, cy + look_y * r, r * 0.55, pupil))
        shapes.append(circle(ex + look_x * r + r * 0.2, cy + look_y * r - r * 0.22, r * 0.16, glint))
    return shapes


def logo():
    # A bramble berry: a cluster of drupelets on a purple tile, with a mint leaf.
    berry, shade, leaf = rgba('#8c6ff0'), rgba('#563d99'), rgba('#06e19e')
    shapes = [rounded_rect(0.04, 0.04, 0.96, 0.96, 0.2, rgba('#6b4fbb'))]
    shapes.append(ellipse(0.62, 0.22, 0.16, 0.08, leaf))
    shapes.append(ellipse(0.40, 0.24, 0.12, 0.07, leaf))
    drupelets = [(0.5, 0.40), (0.38, 0.50), (0.62, 0.50), (0.5, 0.60), (0.38, 0.70), (0.62, 0.70), (0.5, 0.80)]
    for x, y in drupelets:
        shapes.append(circle(x + 0.015, y + 0.015, 0.1, shade))
    for x, y in drupelets:
        shapes.append(circle(x, y, 0.095, berry))
        shapes.append(circle(x - 0.03, y - 0.035, 0.025, rgba('#c4b5fd')))
    return shapes


def pebbleton():
    # The link organiser: a round grey-lilac pebble wearing a chain-link badge.
    body, belly = rgba('#9d93c4'), rgba('#c9c1ea')
    link = rgba('#06e19e')
    shapes = [
        ellipse(0.5, 0.93, 0.3, 0.035, rgba('#000000', 70)),
        ellipse(0.5, 0.56, 0.40, 0.36, body),
        ellipse(0.5, 0.66, 0.26, 0.22, belly),
    ]
    shapes += eyes(0.5, 0.46, 0.13, 0.075, look_x=0.2)
    shapes += [
        ellipse(0.44, 0.73, 0.085, 0.05, link),
        ellipse(0.44, 0.73, 0.05, 0.022, belly),
        ellipse(0.56, 0.73, 0.085, 0.05, link),
        ellipse(0.56, 0.73, 0.05, 0.022, belly),
    ]
    return shapes


def tarnwick():
    # The deep diver: a teal droplet creature from a mountain tarn, with a fin.
    body, fin, belly = rgba('#1fa3b5'), rgba('#16707d'), rgba('#7fe0e6')
    shapes = [
        ellipse(0.5, 0.93, 0.3, 0.035, rgba('#000000', 70)),
        ellipse(0.5, 0.14, 0.07, 0.12, fin),
        ellipse(0.5, 0.35, 0.2, 0.2, body),
        ellipse(0.5, 0.6, 0.36, 0.32, body),
        ellipse(0.5, 0.68, 0.22, 0.2, belly),
        ellipse(0.16, 0.66, 0.08, 0.13, fin),
        ellipse(0.84, 0.66, 0.08, 0.13, fin),
    ]
    shapes += eyes(0.5, 0.5, 0.12, 0.07, look_y=0.25)
    shapes += [ellipse(0.5, 0.84, 0.2, 0.02, rgba('#b8f1f4'))]
    return shapes


def mossrun():
    # The guide: a mossy green runner with a leaf sprouting on top.
    body, moss, leaf = rgba('#4f8f3a'), rgba('#6fb34f'), rgba('#06e19e')
    stem = rgba('#2f5a22')
    shapes = [
        ellipse(0.5, 0.93, 0.3, 0.035, rgba('#000000', 70)),
        rounded_rect(0.49, 0.12, 0.51, 0.26, 0.005, stem),
        ellipse(0.41, 0.13, 0.09, 0.045, leaf),
        ellipse(0.59, 0.15, 0.09, 0.045, leaf),
        rounded_rect(0.16, 0.24, 0.84, 0.9, 0.3, body),
        circle(0.3, 0.34, 0.06, moss),
        circle(0.7, 0.3, 0.05, moss),
        circle(0.76, 0.78, 0.07, moss),
        ellipse(0.5, 0.7, 0.2, 0.14, moss),
    ]
    shapes += eyes(0.5, 0.5, 0.13, 0.07, look_x=-0.2)
    return shapes


if __name__ == '__main__':
    write_png(os.path.join(HERE, 'logo.png'), 500, paint(500, logo()))
    for name, shapes in (('link-agent', pebbleton()), ('dive-agent', tarnwick()), ('guide-agent', mossrun())):
        write_png(os.path.join(HERE, f'{name}.png'), 2048, paint(2048, shapes))
