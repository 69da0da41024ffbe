#!/usr/bin/env python3
"""Draws the skins' marks of the standard controls: the tick of a ticked
check box, the dot of a chosen radio button and the up and down arrows of
spin and date-time boxes, and the main window's "more tabs" arrow, in each
skin's colours. Run from the tree's root;
the files are kept in the tree, so this runs only when an image changes."""
import os

# The drawing helpers of the live view's script (everything before its
# colours), without running its drawing.
_helpers = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'make_liveview_images.py')
exec(open(_helpers).read().split("WHITE = ")[0])

# Per skin: the mark drawn on the accent-filled box, and the arrows' colour
# (the skin's text colour).
SKINS = {
    'default': {'mark': (255, 255, 255, 255), 'arrow': (216, 222, 230, 255), 'title': (242, 245, 248, 255)},
    'light': {'mark': (255, 255, 255, 255), 'arrow': (38, 48, 58, 255), 'title': (255, 255, 255, 255)},
}

def supersampled(inside, colour, w, h, n=4):
    """The shape with antialiased edges: each pixel's cover out of n x n samples."""
    def px(x, y):
        hits = sum(1 for i in range(n) for j in range(n) if inside(x + (i + 0.5) / n, y + (j + 0.5) / n))
        if hits == 0:
            return CLEAR
        return colour[:3] + (colour[3] * hits // (n * n),)
    return px

def main():
    for skin, c in SKINS.items():
        root = 'gui/resources/skin/%s/icons/' % skin
        tick = union(line(3, 7.5, 6, 10.5, 2.2), line(6, 10.5, 11.5, 3.5, 2.2))
        png(root + 'check_mark.png', 14, 14, supersampled(tick, c['mark'], 14, 14))
        png(root + 'radio_mark.png', 14, 14, supersampled(circle(7, 7, 3.2), c['mark'], 14, 14))
        png(root + 'spin_up.png', 9, 6, supersampled(tri((4.5, 0.5), (0.5, 5.5), (8.5, 5.5)), c['arrow'], 9, 6))
        png(root + 'spin_down.png', 9, 6, supersampled(tri((4.5, 5.5), (0.5, 0.5), (8.5, 0.5)), c['arrow'], 9, 6))
        # The main window's "more tabs" arrow, on the title band.
        png('gui/resources/skin/%s/buttons/arrowdown.png' % skin, 20, 20,
            supersampled(tri((10, 13.5), (4.5, 7), (15.5, 7)), c['title'], 20, 20))
        # The cross that closes a tab, on the title band, and the one that
        # deletes a tour project, on the page's background.
        cross = union(line(4.5, 4.5, 11.5, 11.5, 2.0), line(4.5, 11.5, 11.5, 4.5, 2.0))
        png('gui/resources/skin/%s/buttons/TabClose.png' % skin, 16, 16, supersampled(cross, c['title'], 16, 16))
        png('gui/resources/skin/%s/buttons/NodeDelete.png' % skin, 16, 16, supersampled(cross, c['arrow'], 16, 16))

if __name__ == '__main__':
    main()
