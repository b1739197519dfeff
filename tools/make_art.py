#!/usr/bin/python3
"""Draws the game's pictures and font sheet into res/, and its icons into res/icons/.

Needs Debian's python3-pil and fonts-dejavu-core; run it as
    /usr/bin/python3 tools/make_art.py
from anywhere. The output depends only on those two packages, so a rerun
reproduces the committed files.
"""

import os

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RES = os.path.join(ROOT, "res")
ICONS = "icons"
# The sizes desktops look for in the hicolor theme; 32 is also the handheld launcher's.
ICON_SIZES = (32, 64, 128, 256)
# Large sprites are drawn less enlarged: the hole filling walks every pixel.
SPRITE_PIXELS_MAX = 1024
FONTS = "/usr/share/fonts/truetype/dejavu/"

CELL = 26
# Pieces are drawn this many times larger and then reduced, for smooth edges.
SCALE = 8
# The gap under a piece, as a fraction of the cell.
PIECE_FOOT = 0.06

# Sheet columns king, queen, rook, knight, bishop, pawn: the offset of each
# among the chess symbols (which run king, queen, rook, bishop, knight, pawn)
# and its height as a fraction of the cell, smaller pieces shorter as on a real
# board (the symbols themselves are all equally tall).
PIECES = [(0, 0.88), (1, 0.86), (2, 0.76), (4, 0.84), (3, 0.84), (5, 0.70)]
WHITE_SYMBOLS = 0x2654  # outlined figures: their lines are the pieces' details
BLACK_SYMBOLS = 0x265A  # solid figures

LIGHT_CELL = (236, 217, 180)
DARK_CELL = (176, 132, 96)
MARK_LIGHT = (246, 232, 110)
MARK_DARK = (214, 190, 60)
MARK_EDGE = (60, 130, 60)

# The board colour sets the player picks from, in the order the game's table
# names them (wood, marble, moss): sheet, light and dark cells, the cursor's
# fill on each and its frame. Each sheet is a few hundred bytes.
BOARD_SETS = [
    ("chess_board.png", LIGHT_CELL, DARK_CELL, MARK_LIGHT, MARK_DARK, MARK_EDGE),
    ("chess_board_marble.png", (226, 228, 232), (128, 138, 156), MARK_LIGHT, MARK_DARK, MARK_EDGE),
    ("chess_board_moss.png", (234, 236, 208), (112, 146, 88), MARK_LIGHT, MARK_DARK, (150, 40, 40)),
]

WHITE_PIECE = (250, 248, 240)
WHITE_PIECE_LINE = (20, 20, 20)
BLACK_PIECE = (34, 34, 38)
BLACK_PIECE_LINE = (235, 235, 228)
BLACK_PIECE_DETAIL = (130, 130, 130)

SKY_HIGH = (18, 22, 44)
SKY_LOW = (70, 62, 78)
TITLE = (245, 222, 150, 255)

FONT_CHARS = [
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "abcdefghijklmnopqrstuvwxyz",
    "0123456789 !?:;#$%&()+-*/=",
    ".,'\"_<>@[\\]^`{|}~",
]
GLYPH_W, GLYPH_H = 8, 16


def font(name, size):
    return ImageFont.truetype(FONTS + name, size)


def save(image, name):
    image.save(os.path.join(RES, name), optimize=True)


def make_font_sheet():
    """Rows of 8x16 greyscale glyph cells, coverage 0 (none) to 255 (ink): every
    printable ASCII character has one."""
    face = font("DejaVuSansMono.ttf", 13)
    sheet = Image.new("L", (GLYPH_W * 26, GLYPH_H * len(FONT_CHARS)), 0)
    for row, chars in enumerate(FONT_CHARS):
        for column, ch in enumerate(chars):
            # Each glyph is cut to its own cell; one pixel up from the ascender
            # line keeps the descenders inside it.
            cell = Image.new("L", (GLYPH_W, GLYPH_H), 0)
            ImageDraw.Draw(cell).text((0, -1), ch, font=face, fill=255)
            sheet.paste(cell, (column * GLYPH_W, row * GLYPH_H))
    save(sheet, "font_monospace_14.png")


def flat(colour):
    return Image.new("RGBA", (CELL, CELL), colour + (255,))


def framed(fill, edge, width):
    cell = flat(fill)
    ImageDraw.Draw(cell).rectangle([0, 0, CELL - 1, CELL - 1], outline=edge + (255,), width=width)
    return cell


def make_board_sheet(name, light, dark, mark_light, mark_dark, edge):
    """Columns plain, marked, blink; rows light, dark.

    The cursor alternates between the marked and the blink picture, so the
    blink picture keeps a frame: the cursor never vanishes, it pulses.
    """
    sheet = Image.new("RGBA", (3 * CELL, 2 * CELL))
    for row, (base, mark) in enumerate([(light, mark_light), (dark, mark_dark)]):
        views = [flat(base), framed(mark, edge, 2), framed(base, edge, 2)]
        for column, view in enumerate(views):
            sheet.paste(view, (column * CELL, row * CELL))
    save(sheet, name)


def symbol_mask(codepoint, size, height):
    """The chess symbol's coverage in a size x size square, height (a fraction of
    size) tall, centred across and standing PIECE_FOOT above the bottom."""
    probe = font("DejaVuSans.ttf", size).getmask(chr(codepoint)).size[1]
    face = font("DejaVuSans.ttf", int(size * size * height / probe))
    glyph = face.getmask(chr(codepoint))
    mask = Image.new("L", glyph.size)
    mask.putdata(list(glyph))
    canvas = Image.new("L", (size, size), 0)
    bottom = size - int(size * PIECE_FOOT)
    canvas.paste(mask, ((size - glyph.size[0]) // 2, bottom - glyph.size[1]))
    return canvas


def filled(mask):
    """The mask with its enclosed holes filled: everything not reachable from outside."""
    walls = mask.point(lambda v: 255 if v >= 128 else 0)
    ImageDraw.floodfill(walls, (0, 0), 128)
    outside = walls.point(lambda v: 255 if v == 128 else 0)
    return ImageChops.lighter(ImageChops.invert(outside), mask)


def grow(mask, pixels):
    return mask.filter(ImageFilter.MaxFilter(2 * pixels + 1))


def layer(colour, mask):
    image = Image.new("RGBA", mask.size, colour + (255,))
    image.putalpha(mask)
    return image


def piece_sprite(offset, height, black, size=CELL):
    """One size x size sprite: a light piece with dark lines or a dark piece with light
    lines, each with a rim of the line colour so it stands out on both cell colours."""
    scale = max(2, min(SCALE, SPRITE_PIXELS_MAX // size))
    big = size * scale
    rim = scale  # one final pixel
    if black:
        solid = symbol_mask(BLACK_SYMBOLS + offset, big, height)
        body = filled(solid)
        image = layer(BLACK_PIECE_LINE, grow(body, rim))
        image.alpha_composite(layer(BLACK_PIECE_DETAIL, body))
        image.alpha_composite(layer(BLACK_PIECE, solid))
    else:
        lines = symbol_mask(WHITE_SYMBOLS + offset, big, height)
        body = filled(lines)
        image = layer(WHITE_PIECE_LINE, grow(body, rim // 2))
        image.alpha_composite(layer(WHITE_PIECE, ImageChops.subtract(body, lines)))
    # Reduce with premultiplied alpha so the transparent surroundings do not darken the edges.
    return image.convert("RGBa").resize((size, size), Image.LANCZOS).convert("RGBA")


def make_piece_sheet():
    """Columns king, queen, rook, knight, bishop, pawn; white on top, black below."""
    sheet = Image.new("RGBA", (6 * CELL, 2 * CELL), (0, 0, 0, 0))
    for row, black in enumerate([False, True]):
        for column, (offset, height) in enumerate(PIECES):
            sheet.paste(piece_sprite(offset, height, black), (column * CELL, row * CELL))
    save(sheet, "chess_pieces.png")


def mix(a, b, t):
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def floor_colour(x, y, horizon, width, height):
    """A chequered floor seen in perspective, fading into the sky at the horizon."""
    depth = 40.0 / (y - horizon)
    across = (x - width / 2) * depth / 18.0
    square = LIGHT_CELL if (int(depth * 4 + 100) + int(across + 100)) % 2 == 0 else DARK_CELL
    return mix(SKY_LOW, square, min(1.0, (y - horizon) / (height - horizon) * 2.2))


def make_splash():
    """320x240: the title above a white king and a black knight on a chequered floor."""
    width, height, horizon = 320, 240, 132
    # Drawn twice as large and reduced, for a smooth floor.
    big = Image.new("RGB", (2 * width, 2 * height))
    pixels = big.load()
    for y in range(2 * height):
        for x in range(2 * width):
            if y < 2 * horizon + 1:
                pixels[x, y] = mix(SKY_HIGH, SKY_LOW, y / (2 * horizon))
            else:
                pixels[x, y] = floor_colour(x / 2, y / 2, horizon, width, height)
    splash = big.resize((width, height), Image.LANCZOS).convert("RGBA")

    size, ground = 104, 212
    for offset, black, x in [(0, False, 52), (4, True, 164)]:
        sprite = piece_sprite(offset, 0.95, black, size)
        shadow = Image.new("RGBA", (size, 10), (0, 0, 0, 0))
        ImageDraw.Draw(shadow).ellipse([16, 0, size - 16, 9], fill=(0, 0, 0, 110))
        splash.alpha_composite(shadow.filter(ImageFilter.GaussianBlur(2)), (x, ground - 8))
        splash.alpha_composite(sprite, (x, ground - size + int(size * PIECE_FOOT)))

    draw = ImageDraw.Draw(splash)
    title = font("DejaVuSerif-Bold.ttf", 36)
    text = "Varnok Chess"
    box = draw.textbbox((0, 0), text, font=title)
    x = (width - (box[2] - box[0])) // 2 - box[0]
    draw.text((x + 2, 24), text, font=title, fill=(0, 0, 0, 255))
    draw.text((x, 22), text, font=title, fill=TITLE)
    save(splash, "splash.png")


def make_icon(size):
    """For launcher menus: a black knight on four board cells."""
    half = size // 2
    icon = Image.new("RGBA", (size, size))
    for column in range(2):
        for row in range(2):
            colour = LIGHT_CELL if (column + row) % 2 == 0 else DARK_CELL
            icon.paste(Image.new("RGBA", (half, half), colour + (255,)), (column * half, row * half))
    icon.alpha_composite(piece_sprite(4, 0.92, True, size))
    save(icon, os.path.join(ICONS, "varnok-chess-%d.png" % size))


def main():
    os.makedirs(os.path.join(RES, ICONS), exist_ok=True)
    make_font_sheet()
    for board_set in BOARD_SETS:
        make_board_sheet(*board_set)
    make_piece_sheet()
    make_splash()
    for size in ICON_SIZES:
        make_icon(size)


if __name__ == "__main__":
    main()
