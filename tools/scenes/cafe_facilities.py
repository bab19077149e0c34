#!/usr/bin/env python3
"""Places every facility picture of the three cafes in assets/scene/cafe_scene.json.

Each facility type gets hidden objects on each floor it can be bought for, at the room's spots for its
kind (door, tables, counter, wall), and an entry in its cafe's CafeGO "facilities" list; the game
shows the ones the player has switched on. Run again after changing the spots: it replaces what it
wrote before and leaves the rest of the scene alone.
"""
import json
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parents[2]
SCENE = ROOT / "assets/scene/cafe_scene.json"
MANIFEST = ROOT / "tools/art/manifest.json"
FACILITIES = ROOT / "src/content/FacilityMng.cpp"

manifest = json.loads(MANIFEST.read_text())
layout = manifest["floor_layout"]  # canvas pixels from the top left
sizes = {p["path"]: (p["width"], p["height"]) for p in manifest["pictures"]}
tables = layout["tables"]


# What stands on a table top goes into that table's drawing layer, just above the table picture,
# placed from the picture's centre; customers at the table are drawn above it.
ON_TABLE = {"TableMat": 40, "TableColor": 40, "TableDeco": 85}


def spots(kind):
    """Centres (x, y from the top) where a facility of this kind stands."""
    if kind == "DoorMat":
        return [(540, 600)]
    if kind == "DoorDeco":
        return [(730, 500)]
    if kind == "DoorUpper":
        return [(540, 45)]
    if kind == "Chair":
        return [(x + 170 if x < 540 else x - 170, y + 10) for x, y in tables]
    if kind in ON_TABLE:
        return [(x, y) for x, y in tables]
    if kind == "AboveTable":  # hanging lamps: over the back row only, from the ceiling
        return [(x, y - 370) for x, y in tables[:2]]
    if kind == "AboveCounter":
        return [(540, layout["counter"][1] - 170)]
    if kind == "CounterMat":
        return [(540, layout["counter"][1] + 130)]
    if kind == "WindowDeco":
        return [(200, 320), (640, 320)]
    return []


def floor_types():
    """{cafe number: {floor: [facility type names]}} from the facility catalogue's slots."""
    text = FACILITIES.read_text()
    def slot_types(var):
        body = re.search(var + r"\s*=\s*Join\(\{(.*?)\}\);", text, re.S).group(1)
        names = []
        for name, count in re.findall(r"Repeat\(F::(\w+), (\d+)", body):
            stem, digits = name[:-2], name[-2:]
            names += [f"{stem}{int(digits) + i:02d}" for i in range(int(count))]
        for name, prices in re.findall(r"\{\{F::(\w+), \{([^}]*)\}", body):
            stem, digits = name[:-2], name[-2:]
            names += [f"{stem}{int(digits) + i:02d}" for i in range(len(prices.split(",")))]
        return names
    out = {}
    for cafe in range(3):
        ground, upper = slot_types(f"cafe{cafe}Ground"), slot_types(f"cafe{cafe}Upper")
        out[cafe] = {0: ground, 1: upper, 2: upper}
    return out


def kind_of(name):
    return re.sub(r"\d+$", "", name)


def main():
    scene = json.loads(SCENE.read_text())
    cafe_root = next(o for o in scene["objects"] if o.get("name") == "Cafe")
    room = next(c for c in cafe_root["children"] if c["name"] == "Room")
    for cafe, floors in floor_types().items():
        go = next(c for c in room["children"] if c["name"] == f"Cafe{cafe}")
        info = next(c for c in go["components"] if c["type"] == "CafeGO")
        entries = [e for e in info["facilities"] if e["type"].startswith("Bg")]
        for floor, names in floors.items():
            floor_obj = next(c for c in go["children"] if c["name"] == f"Floor{floor}")
            kept = [c for c in floor_obj["children"] if not c["name"].startswith("F_")]
            table = next((c for c in kept if c["name"] == "Table"), None)
            layers = {c["name"]: c for c in (table["children"] if table else [])}
            for layer in layers.values():
                layer["children"] = [c for c in layer.get("children", []) if not c["name"].startswith("F_")]
            placed = []
            for name in names:
                if name.startswith("Bg"):
                    continue
                sprite = f"img/cafe/cafe{cafe}/room/{name}"
                size = sizes.get(sprite)
                where = spots(kind_of(name))
                if not size or not where:
                    continue
                paths = []
                for i, (x, y) in enumerate(where):
                    obj_name = f"F_{name}_{i}"
                    layer = layers.get(f"{i + 1}b")
                    picture = next((c for c in layer["children"] if c["name"] == "TablePic"), None) if layer else None
                    obj = {"name": obj_name, "active": False, "size": list(size),
                           "components": [{"type": "Image", "sprite": sprite, "hits": False}]}
                    if kind_of(name) in ON_TABLE and picture:
                        px, py = picture["pos"]
                        obj["pos"] = [px, py + ON_TABLE[kind_of(name)]]
                        at = layer["children"].index(picture) + 1
                        layer["children"].insert(at, obj)
                        paths.append(f"Floor{floor}/Table/{i + 1}b/{obj_name}")
                        continue
                    obj.update({"anchors": [0, 1], "pivot": [0.5, 0.5], "pos": [x, -y]})
                    placed.append(obj)
                    paths.append(f"Floor{floor}/{obj_name}")
                entries.append({"type": name, "floor": floor, "go": paths})
            # After the backgrounds, before the stairs, the barista and the customers' table layers.
            backgrounds = [c for c in kept if c["name"].startswith("Bg")]
            rest = [c for c in kept if not c["name"].startswith("Bg")]
            floor_obj["children"] = backgrounds + placed + rest
        info["facilities"] = entries
    SCENE.write_text(json.dumps(scene, ensure_ascii=False, indent=1) + "\n")


if __name__ == "__main__":
    main()
