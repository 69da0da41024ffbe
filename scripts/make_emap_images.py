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
# The pan and zoom marks, on the buttons' light face: 6:1.
DEEP_BLUE = (40, 80, 160, 255)
RED = (220, 50, 50, 255)
GREEN = (60, 200, 90, 255)
CLEAR = (0, 0, 0, 0)

IMG = 'gui/emap/images/'
png(IMG + 'up.png', 16, 16, shape(tri((8, 2), (2, 12), (14, 12)), DEEP_BLUE, 16, 16))
png(IMG + 'down.png', 16, 16, shape(tri((8, 14), (2, 4), (14, 4)), DEEP_BLUE, 16, 16))
png(IMG + 'left.png', 16, 16, shape(tri((2, 8), (12, 2), (12, 14)), DEEP_BLUE, 16, 16))
png(IMG + 'right.png', 16, 16, shape(tri((14, 8), (4, 2), (4, 14)), DEEP_BLUE, 16, 16))
png(IMG + 'larger.png', 16, 16, shape(union(rect(7, 3, 9, 13), rect(3, 7, 13, 9)), DEEP_BLUE, 16, 16))
png(IMG + 'smaller.png', 16, 16, shape(rect(3, 7, 13, 9), DEEP_BLUE, 16, 16))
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

# The light skin's device tree, view list and cloud icons (the default skin
# has its own): a folder for a group, a recorder box and a camera on its
# stand, each with a state mark (green: connected, red: disconnected, a green
# play mark: playing live), four panes for a view and a cloud.
INK = (60, 72, 86, 255)
PALE = (236, 241, 246, 255)
DIMMED = (168, 178, 188, 255)
LIGHT_TINT = (40, 110, 160, 255)
FOLDER = (236, 184, 72, 255)
FOLDER_EDGE = (170, 118, 30, 255)
YELLOW = (240, 190, 60, 255)

def layered(*layers):
    """The first layer (shape, colour) that covers a pixel colours it."""
    def px(x, y):
        for inside, colour in layers:
            if inside(x + 0.5, y + 0.5):
                return colour
        return CLEAR
    return px

root = 'gui/resources/skin/light/'
folder = union(rect(1, 3, 7, 5), rect(1, 5, 15, 14))
folder_inside = rect(2.5, 6.5, 13.5, 12.5)
png(root + 'icons/Group.png', 16, 16, layered((folder_inside, FOLDER), (folder, FOLDER_EDGE)))
recorder = rect(1, 4, 15, 12)
recorder_face = rect(2.5, 5.5, 13.5, 10.5)
for name, face, mark in (('DVR_Connected', PALE, GREEN), ('DVR_Disconnected', DIMMED, RED)):
    png(root + 'icons/%s.png' % name, 16, 16,
        layered((rect(10, 8, 12.5, 10.5), mark), (recorder_face, face), (recorder, INK)))
camera_outline = union(rect(2, 2, 11, 8), rect(11, 3.5, 14, 6.5), rect(5.5, 8, 7.5, 12), rect(3, 12, 10, 13.5))
camera_screen = rect(3.5, 3.5, 9.5, 6.5)
def camera_icon(screen, *marks):
    return layered(*(list(marks) + [(camera_screen, screen), (camera_outline, INK)]))
dot = rect(11.5, 11, 15, 14.5)
png(root + 'icons/IPC_Connected.png', 16, 16, camera_icon(PALE, (dot, GREEN)))
png(root + 'icons/IPC_Disconnected.png', 16, 16, camera_icon(DIMMED, (dot, RED)))
png(root + 'icons/IPC_RealPlayed.png', 16, 16, camera_icon(PALE, (tri((10.5, 9.5), (10.5, 16), (15.8, 12.75)), GREEN)))
png(root + 'icons/Channel_Connected.png', 16, 16, camera_icon(PALE))
png(root + 'icons/Channel_Disconnected.png', 16, 16, camera_icon(DIMMED, (union(line(11, 10.5, 15, 14.5, 1.8), line(15, 10.5, 11, 14.5, 1.8)), RED)))
panes = union(rect(2.5, 2.5, 7, 7), rect(9, 2.5, 13.5, 7), rect(2.5, 9, 7, 13.5), rect(9, 9, 13.5, 13.5))
png(root + 'icons/View.png', 16, 16, layered((panes, (120, 170, 220, 255)), (rect(1, 1, 15, 15), INK)))
cloud = union(circle(9, 10, 5.5), circle(15, 12.5, 4), circle(5.5, 13.5, 3.5), rect(5.5, 13, 15, 17))
png(root + 'icons/cloud.png', 22, 22, layered((cloud, LIGHT_TINT)))

# Both skins: the record plan's period icon (a clock), the face pop-up's
# background ("image/Loading.png", whose transparent corners shape the
# pop-up), the tour page's add button picture (the style sheet frames it) and the decoder bar's three
# buttons (42 x 42, on the bar's own dark buttons in either skin).
def rounded(x0, y0, x1, y1, r):
    def inside(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    return inside

clock = union(ring(8, 8, 5.5, 7), rect(7.4, 3.5, 8.6, 8.6), rect(7.4, 7.4, 11.5, 8.6))
popup = rounded(0, 0, 160, 80, 8)
popup_edge = minus(popup, rounded(1.5, 1.5, 158.5, 78.5, 7))
add_plus = union(rect(21, 4, 27, 44), rect(4, 21, 44, 27))
disk = minus(rounded(9, 9, 33, 33, 2), union(rect(14, 9, 28, 17), rect(13, 22, 29, 33)))
shutter = rect(23, 10.5, 26, 15.5)
disk_label = rect(14.5, 23.5, 27.5, 31.5)
pencil = union(line(24, 32, 35, 21, 3.5), tri((20.5, 35.5), (21.5, 30.5), (25.5, 34.5)))
tour = minus(ring(21, 21, 9, 12), tri((21, 21), (33, 4), (38, 21)))
tour_head = tri((28, 5), (35, 14), (25, 15))
tour_plus = union(rect(29, 26, 32, 38), rect(24.5, 30.5, 36.5, 33.5))
for skin, tint, panel in (('default', (60, 200, 210, 255), (34, 44, 54, 235)),
                          ('light', LIGHT_TINT, (246, 248, 250, 240))):
    root = 'gui/resources/skin/%s/' % skin
    png(root + 'icons/periodset.png', 16, 16, shape(clock, tint, 16, 16))
    png(root + 'image/Loading.png', 160, 80, layered((popup_edge, tint), (popup, panel)))
    png(root + 'buttons/AddTourNode.png', 48, 48, shape(add_plus, tint, 48, 48))
    png(root + 'icon/PreProgramSave.png', 42, 42, layered((disk_label, WHITE), (shutter, tint), (disk, tint)))
    png(root + 'icon/PreProgramResave.png', 42, 42,
        layered((pencil, YELLOW), (disk_label, WHITE), (shutter, tint), (disk, tint)))
    png(root + 'icon/AddTourPlan.png', 42, 42, layered((tour_plus, GREEN), (tour_head, tint), (tour, tint)))

# The face attribute pictures beside the program ("face/MGSH.png": 1 or 0 for
# male, glasses, smiling, hat), 50 x 50: a head and shoulders, short hair and
# a blue shirt for a man, long hair and a rose one for a woman.
SKIN = (238, 200, 170, 255)
HAIR = (90, 60, 40, 255)
FACE_INK = (40, 40, 48, 255)
HAT = (200, 60, 60, 255)
BACK = (214, 222, 232, 255)
for male in (0, 1):
    for glasses in (0, 1):
        for smiling in (0, 1):
            for hat in (0, 1):
                layers = []
                if hat:
                    layers += [(union(rect(13, 7, 37, 15), rect(9, 14, 41, 17)), HAT)]
                if glasses:
                    layers += [(union(ring(19.5, 22, 3, 4.3), ring(30.5, 22, 3, 4.3), rect(23.5, 21.5, 26.5, 22.5)),
                                FACE_INK)]
                else:
                    layers += [(union(circle(19.5, 22, 1.6), circle(30.5, 22, 1.6)), FACE_INK)]
                if smiling:
                    mouth = minus(ring(25, 26, 5, 6.4), rect(0, 0, 50, 29))
                else:
                    mouth = rect(21, 31, 29, 32.2)
                layers += [(mouth, FACE_INK), (union(circle(25, 24, 11)), SKIN)]
                hair = union(circle(25, 20, 12.5), rect(12.5, 20, 37.5, 24))
                if not male:
                    hair = union(hair, rect(12, 20, 17, 38), rect(33, 20, 38, 38))
                layers += [(hair, HAIR)]
                shirt = (70, 110, 180, 255) if male else (210, 110, 150, 255)
                layers += [(union(circle(25, 52, 18)), shirt)]
                pixel = layered(*layers)
                png('gui/resources/face/%d%d%d%d.png' % (male, glasses, smiling, hat), 50, 50,
                    lambda x, y, pixel=pixel: pixel(x, y) if pixel(x, y) != CLEAR else BACK)
