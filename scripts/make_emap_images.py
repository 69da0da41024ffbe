#!/usr/bin/env python3
"""Draws the e-map's images (the view's pan and zoom buttons, slider, overview
toggle and the icons of cameras and sub-maps on a map) and the skins' map and
close-mark icons as small PNG files. Run from the tree's root; the files are
kept in the tree, so this runs only when an image changes."""
import os

# The drawing helpers of the live view's script, without running it.
helpers = os.path.join(os.path.dirname(__file__), 'make_liveview_images.py')
src = open(helpers).read().split("WHITE = ")[0]
ns = {}
exec(src, ns)
png, shape, circle, ring, rect, union, minus, tri, line = (ns[k] for k in
    ('png', 'shape', 'circle', 'ring', 'rect', 'union', 'minus', 'tri', 'line'))

WHITE = (235, 240, 245, 255)
BLUE = (102, 136, 204, 255)
RED = (220, 50, 50, 255)
GREEN = (60, 200, 90, 255)
CLEAR = (0, 0, 0, 0)

IMG = 'gui/emap/images/'
png(IMG + 'up.png', 16, 16, shape(tri((8, 2), (2, 12), (14, 12)), BLUE, 16, 16))
png(IMG + 'down.png', 16, 16, shape(tri((8, 14), (2, 4), (14, 4)), BLUE, 16, 16))
png(IMG + 'left.png', 16, 16, shape(tri((2, 8), (12, 2), (12, 14)), BLUE, 16, 16))
png(IMG + 'right.png', 16, 16, shape(tri((14, 8), (4, 2), (4, 14)), BLUE, 16, 16))
png(IMG + 'larger.png', 16, 16, shape(union(rect(7, 3, 9, 13), rect(3, 7, 13, 9)), BLUE, 16, 16))
png(IMG + 'smaller.png', 16, 16, shape(rect(3, 7, 13, 9), BLUE, 16, 16))
png(IMG + 'groove.png', 10, 40, lambda x, y: (180, 190, 205, 255) if 3 <= x <= 6 else CLEAR)
png(IMG + 'block.png', 20, 9, shape(rect(0, 0, 20, 9), BLUE, 20, 9))
png(IMG + 'topleft.png', 15, 15, shape(tri((1, 1), (13, 1), (1, 13)), BLUE, 15, 15, (240, 240, 240, 255)))
png(IMG + 'bottomright.png', 15, 15, shape(tri((14, 14), (2, 14), (14, 2)), BLUE, 15, 15, (240, 240, 240, 255)))
camera = union(rect(2, 5, 11, 12), tri((11, 8.5), (15, 5), (15, 12)))
png(IMG + 'map_camera.png', 16, 16, shape(camera, WHITE, 16, 16))
png(IMG + 'map_Alarm.png', 16, 16, shape(union(tri((8, 1), (1, 14), (15, 14))), RED, 16, 16))
sheet = minus(rect(2, 3, 14, 13), union(rect(4, 5, 12, 11)))
png(IMG + 'map.png', 16, 16, shape(union(sheet, tri((5, 10), (8, 6), (11, 10))), GREEN, 16, 16))

for skin, tint in (('default', (60, 200, 210, 255)), ('light', (40, 110, 160, 255))):
    root = 'gui/resources/skin/%s/' % skin
    png(root + 'icons/map.png', 16, 16, shape(union(sheet, tri((5, 10), (8, 6), (11, 10))), tint, 16, 16))
    png(root + 'buttons/tab_close.png', 16, 16,
        shape(union(line(4, 4, 12, 12, 2), line(12, 4, 4, 12, 2)), RED, 16, 16))
