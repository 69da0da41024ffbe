#!/usr/bin/env python3
"""Draws the live view's images (cell buttons, PTZ cursors, split buttons and
the skin's live-view icons) and the skin's playback icons and tool buttons as
small PNG files. Run from the tree's root; the
files are kept in the tree, so this runs only when an image changes."""
import math, os, struct, zlib

def png(path, w, h, pixel):
    rows = b''
    for y in range(h):
        row = bytearray(b'\x00')
        for x in range(w):
            row += bytes(pixel(x, y))
        rows += bytes(row)
    def chunk(kind, data):
        c = struct.pack('>I', len(data)) + kind + data
        return c + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)
    data = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 6, 0, 0, 0))
    data += chunk(b'IDAT', zlib.compress(rows, 9)) + chunk(b'IEND', b'')
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'wb') as f:
        f.write(data)

CLEAR = (0, 0, 0, 0)

def shape(inside, colour, w=20, h=20, back=CLEAR):
    return lambda x, y: colour if inside(x + 0.5, y + 0.5) else back

def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r

def ring(cx, cy, r1, r2):
    return lambda x, y: r1 * r1 <= (x - cx) ** 2 + (y - cy) ** 2 <= r2 * r2

def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1

def union(*fs):
    return lambda x, y: any(f(x, y) for f in fs)

def minus(a, b):
    return lambda x, y: a(x, y) and not b(x, y)

def tri(p1, p2, p3):
    def sign(a, b, c):
        return (a[0] - c[0]) * (b[1] - c[1]) - (b[0] - c[0]) * (a[1] - c[1])
    def inside(x, y):
        d1, d2, d3 = sign((x, y), p1, p2), sign((x, y), p2, p3), sign((x, y), p3, p1)
        neg = d1 < 0 or d2 < 0 or d3 < 0
        pos = d1 > 0 or d2 > 0 or d3 > 0
        return not (neg and pos)
    return inside

def line(x0, y0, x1, y1, width):
    def inside(x, y):
        dx, dy = x1 - x0, y1 - y0
        t = max(0, min(1, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)))
        px, py = x0 + t * dx, y0 + t * dy
        return (x - px) ** 2 + (y - py) ** 2 <= (width / 2) ** 2
    return inside

WHITE = (235, 240, 245, 255)
RED = (220, 50, 50, 255)
GREEN = (60, 200, 90, 255)
CYAN = (60, 200, 210, 255)
GREY = (150, 160, 170, 255)
YELLOW = (240, 190, 60, 255)

IMG = 'gui/liveview/images/'
camera = union(rect(3, 6, 14, 15), tri((14, 10.5), (18, 7), (18, 14)))
speaker = union(rect(3, 7, 7, 13), tri((7, 7), (12, 3), (12, 17)), tri((7, 13), (12, 3), (12, 17)))
cells = {
    'record.png': shape(circle(10, 10, 6), RED),
    'unrecord.png': shape(union(ring(10, 10, 5, 7), circle(10, 10, 3)), GREY),
    'snapshot.png': shape(minus(union(rect(2, 6, 18, 16), rect(7, 3, 13, 6)), circle(10, 11, 3)), WHITE),
    'snapshot2.png': shape(minus(union(rect(2, 6, 18, 16), rect(7, 3, 13, 6)), circle(10, 11, 3)), CYAN),
    'audio.png': shape(union(speaker, ring(12, 10, 4, 5.5)), WHITE),
    'unaudio.png': shape(union(speaker, line(13, 6, 18, 14, 2), line(18, 6, 13, 14, 2)), GREY),
    'ptz.png': shape(union(tri((10, 2), (6, 7), (14, 7)), tri((10, 18), (6, 13), (14, 13)),
                           tri((2, 10), (7, 6), (7, 14)), tri((18, 10), (13, 6), (13, 14)), circle(10, 10, 2)), WHITE),
    'ptz2.png': shape(union(tri((10, 2), (6, 7), (14, 7)), tri((10, 18), (6, 13), (14, 13)),
                            tri((2, 10), (7, 6), (7, 14)), tri((18, 10), (13, 6), (13, 14)), circle(10, 10, 2)), CYAN),
    'color.png': shape(union(circle(7, 8, 4), circle(13, 8, 4), circle(10, 13, 4)), YELLOW),
    'color2.png': shape(union(circle(7, 8, 4), circle(13, 8, 4), circle(10, 13, 4)), CYAN),
    'close.png': shape(union(line(5, 5, 15, 15, 2.5), line(15, 5, 5, 15, 2.5)), WHITE),
    'stop.png': shape(rect(5, 5, 15, 15), RED),
    'arrow_left.png': shape(tri((2, 10), (9, 4), (9, 16)), WHITE, 10, 20),
}
for name, f in cells.items():
    w = 10 if name == 'arrow_left.png' else 20
    png(IMG + name, w, 20, f)

# PTZ cursors, 32 x 32 with the hot spot in the middle.
arrows = {'up': (0, -1), 'down': (0, 1), 'left': (-1, 0), 'right': (1, 0),
          'leftup': (-1, -1), 'leftdown': (-1, 1), 'rightup': (1, -1), 'rightdown': (1, 1)}
for name, (dx, dy) in arrows.items():
    n = math.hypot(dx, dy)
    ux, uy = dx / n, dy / n
    tip = (16 + ux * 14, 16 + uy * 14)
    base = (16 + ux * 4, 16 + uy * 4)
    left = (base[0] - uy * 8, base[1] + ux * 8)
    right = (base[0] + uy * 8, base[1] - ux * 8)
    png(IMG + 'ptz%s.png' % name, 32, 32, shape(union(tri(tip, left, right), circle(16, 16, 2)), CYAN, 32, 32))
png(IMG + 'ptzcenter.png', 32, 32, shape(ring(16, 16, 5, 8), CYAN, 32, 32))

# Split buttons of the cell tool bar: k = 1..6 for 1, 4, 6, 8, 9, 16 cells.
def grid_icon(n, colour, back, box=(4, 3, 36, 21)):
    """The split's cells in a frame: lines at both edges of every column and
    row, the right and bottom edges of the frame included, within box
    (left, top, right, bottom, inclusive)."""
    cols = int(math.sqrt(n))
    rows = (n + cols - 1) // cols
    x0, y0, x1, y1 = box
    xs = {int(round(x0 + k * (x1 - x0) / cols)) for k in range(cols + 1)}
    ys = {int(round(y0 + k * (y1 - y0) / rows)) for k in range(rows + 1)}
    def px(x, y):
        if x < x0 or x > x1 or y < y0 or y > y1:
            return back
        if x in xs or y in ys:
            return colour
        return back
    return px
for k, n in enumerate([1, 4, 6, 8, 9, 16], 1):
    png(IMG + 'button%d normal.png' % k, 41, 25, grid_icon(n, (90, 90, 90, 255), (238, 238, 238, 255)))
    png(IMG + 'button%d press.png' % k, 41, 25, grid_icon(n, (255, 255, 255, 255), (70, 140, 200, 255)))

# The skins' live-view images.
for skin, idle, tint in (('default', (26, 34, 42, 255), CYAN), ('light', (220, 225, 230, 255), (40, 110, 160, 255))):
    root = 'gui/resources/skin/%s/' % skin
    def idle_image(x, y, idle=idle, tint=tint):
        # A dark panel with a camera outline in the middle.
        if union(ring(64, 48, 14, 17), minus(rect(36, 30, 92, 66), rect(39, 33, 89, 63)))(x + 0.5, y + 0.5):
            return (tint[0], tint[1], tint[2], 140)
        return idle
    png(root + 'icons/wnd_backgroud.png', 128, 96, idle_image)
    png(root + 'icons/PanelLeftArrow.png', 9, 192, shape(tri((1, 96), (8, 88), (8, 104)), tint, 9, 192))
    png(root + 'icons/PanelRightArrow.png', 9, 192, shape(tri((8, 96), (1, 88), (1, 104)), tint, 9, 192))
    for n in (1, 4, 6, 8, 9, 16, 25, 36, 64):
        png(root + 'buttons/split%d.png' % n, 30, 26, grid_icon(n, tint, CLEAR, (1, 1, 28, 24)))
    png(root + 'buttons/MaximazeWindow.png', 30, 30,
        shape(minus(rect(5, 5, 25, 25), rect(8, 8, 22, 22)), tint, 30, 30))
    png(root + 'buttons/SaveView.png', 30, 30,
        shape(minus(rect(5, 5, 25, 25), union(rect(9, 5, 21, 12), rect(9, 17, 21, 25))), tint, 30, 30))
    png(root + 'buttons/StartTour.png', 30, 30, shape(tri((9, 6), (9, 24), (24, 15)), tint, 30, 30))
    png(root + 'buttons/StopTour.png', 30, 30, shape(rect(8, 8, 22, 22), RED, 30, 30))
    png(root + 'buttons/preset_jump.png', 16, 16, shape(tri((3, 2), (3, 14), (14, 8)), tint, 16, 16))
    png(root + 'buttons/plus.png', 16, 16, shape(union(rect(7, 2, 9, 14), rect(2, 7, 14, 9)), tint, 16, 16))
    png(root + 'buttons/reduce.png', 16, 16, shape(rect(2, 7, 14, 9), tint, 16, 16))
    # The start and stop marks stand out from the PTZ buttons' faces (grey in
    # the dark skin, white in the light one) at 3:1 at least.
    start = GREEN if skin == 'default' else (30, 130, 60, 255)
    png(root + 'buttons/ptz_start.png', 16, 16, shape(tri((4, 2), (4, 14), (14, 8)), start, 16, 16))
    # The stop mark: a lighter red on the dark skin's grey faces.
    stop = (250, 90, 90, 255) if skin == 'default' else RED
    png(root + 'buttons/ptz_stop.png', 16, 16, shape(rect(3, 3, 13, 13), stop, 16, 16))
    png(root + 'buttons/config.png', 16, 16, shape(minus(circle(8, 8, 6), circle(8, 8, 2.5)), tint, 16, 16))
    for name, f in (('image_narrow', rect(3, 7, 13, 9)), ('image_enlarg', union(rect(3, 7, 13, 9), rect(7, 3, 9, 13))),
                    ('iris_narrow', circle(8, 8, 3)), ('iris_enlarg', circle(8, 8, 6)),
                    ('focus_narrow', ring(8, 8, 2, 3.5)), ('focus_enlarg', ring(8, 8, 5, 6.5))):
        png(root + 'icons/%s.png' % name, 16, 16, shape(f, tint, 16, 16))

# The skins' playback images: the record list's operation icons, the download
# by time progress (a clock filling in sixteen steps), the panel toggles and
# the play tool buttons (48 x 48, a dimmed form for disabled ones).
def sector(cx, cy, r, share):
    def inside(x, y):
        dx, dy = x - cx, y - cy
        if dx * dx + dy * dy > r * r:
            return False
        angle = (math.atan2(dx, -dy) / (2 * math.pi)) % 1.0
        return angle <= share
    return inside

def dim(colour):
    return (colour[0], colour[1], colour[2], 90)

for skin, tint in (('default', CYAN), ('light', (40, 110, 160, 255))):
    root = 'gui/resources/skin/%s/' % skin
    png(root + 'icons/download.png', 18, 18,
        shape(union(rect(8, 2, 10, 10), tri((4, 9), (14, 9), (9, 14)), rect(3, 15, 15, 16)), tint, 18, 18))
    png(root + 'icons/delete.png', 18, 18, shape(union(line(4, 4, 14, 14, 2.5), line(14, 4, 4, 14, 2.5)), RED, 18, 18))
    png(root + 'icons/flag.png', 18, 18, shape(union(rect(4, 2, 5.5, 16), tri((5.5, 2), (5.5, 10), (15, 6))), GREEN, 18, 18))
    clock = union(ring(9, 9, 6.5, 8), rect(8.4, 4, 9.6, 9.6), rect(8.4, 8.4, 12.5, 9.6))
    png(root + 'icons/TimeDownload.png', 18, 18, shape(clock, tint, 18, 18))
    for n in range(1, 17):
        pie = sector(9, 9, 6.5, n / 16.0)
        png(root + 'icons/TimeDownload%d.png' % n, 18, 18,
            lambda x, y, pie=pie: tint if ring(9, 9, 6.5, 8)(x + 0.5, y + 0.5)
            else GREEN if pie(x + 0.5, y + 0.5) else CLEAR)
    png(root + 'icons/PanelUpArrow.png', 192, 9, shape(tri((96, 1), (88, 8), (104, 8)), tint, 192, 9))
    png(root + 'icons/PanelDownArrow.png', 192, 9, shape(tri((96, 8), (88, 1), (104, 1)), tint, 192, 9))
    buttons = {
        'OpenFile': (union(rect(8, 14, 22, 18), rect(8, 17, 40, 36)), tint),
        'Slow': (union(tri((24, 14), (24, 34), (10, 24)), tri((38, 14), (38, 34), (24, 24))), tint),
        # On the light skin's pale bar a darker green stands out.
        'Play': (tri((16, 12), (16, 36), (36, 24)), GREEN if skin == 'default' else (34, 139, 60, 255)),
        'Pause': (union(rect(14, 12, 20, 36), rect(28, 12, 34, 36)), tint),
        'Fast': (union(tri((10, 14), (10, 34), (24, 24)), tri((24, 14), (24, 34), (38, 24))), tint),
        'Stop': (rect(14, 14, 34, 34), RED),
    }
    for name, (f, colour) in buttons.items():
        suffix = '' if name == 'OpenFile' else 'Normal'
        png(root + 'buttons/%s%s.png' % (name, suffix), 48, 48, shape(f, colour, 48, 48))
        if name in ('Slow', 'Fast', 'Stop'):
            png(root + 'buttons/%sDisabled.png' % name, 48, 48, shape(f, dim(colour), 48, 48))
