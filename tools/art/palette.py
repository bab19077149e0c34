"""The game's named palette. Every colour in the art comes from here (or from a friend's row)."""

INK = "#5A3D2B"        # outline: dark cocoa, never pure black
INK_SOFT = "#8A6A55"   # inner lines, stitches, steam
COCOA = "#7B5038"
COFFEE = "#5B3420"
LATTE = "#C8976A"
CARAMEL = "#D9A25F"
CREAM = "#FFF4E0"      # default light surface
MILK = "#FFFBF3"
PAPER = "#FFF9EE"
BERRY = "#E0566F"      # the berry currency and main accent
BERRY_DARK = "#B83A55"
STRAWBERRY = "#F27C8C"
PINK = "#F8B4C4"
BLUSH = "#F59AA0"      # cheeks
PEACH = "#FFB59A"
BUTTER = "#FFD97A"
HONEY = "#F4B547"
ORANGE = "#F59A3C"
LEMON = "#FBE36A"
MINT = "#9FD8C1"
MATCHA = "#8DBF6A"
LEAF = "#5E9E56"
SKY = "#9CCFEA"
DENIM = "#5B7DB1"
LAVENDER = "#B9A5E0"
GRAPE = "#8E66B8"
PLUM = "#5C3E6E"
NIGHT = "#3F3447"      # silhouettes of friends not met yet
NIGHT_CARD = "#A79AAE"
SNOW = "#FFFFFF"
SILVER = "#D9DCE3"
STONE = "#A8A9B8"
WOOD = "#C98B5B"
WOOD_DARK = "#9A6240"
WOOD_LIGHT = "#E3B98C"
GLASS = "#E3F4FA"
SHADOW = "#5A3D2B"     # used at 15-20 % opacity for soft ground shadows
GOLD = "#F6C343"
GREY_OFF = "#CFC8C2"   # empty star slots, disabled buttons

# Each cafe has its own mood: wall, trim, floor planks, accent, second accent.
CAFES = {
    0: dict(name="berry house", wall="#FBE3D2", wall2="#F7D3BE", trim=BERRY, floor="#E7BE8E",
            floor2="#DDAF7C", accent=BERRY, accent2=BUTTER, cup="#FFF4E0", band=BERRY, wood=WOOD),
    1: dict(name="mint garden", wall="#DDF1E4", wall2="#C9E8D4", trim=LEAF, floor="#D9C29A",
            floor2="#CBB186", accent=MATCHA, accent2=PEACH, cup="#EAF7EF", band=LEAF, wood="#B98A5E"),
    2: dict(name="lavender night", wall="#E6DFF5", wall2="#D6CCEE", trim=GRAPE, floor="#C7A88A",
            floor2="#B99A7C", accent=LAVENDER, accent2=SKY, cup="#F1ECFA", band=GRAPE, wood="#A77B5A"),
}
# Upper floors tint the wall a little so the player can tell floors apart.
FLOOR_TINT = {0: None, 1: "#FFF2C9", 2: "#DCEBFA"}

NAMED = {k: v for k, v in dict(globals()).items() if k.isupper() and isinstance(v, str) and v.startswith("#")}
