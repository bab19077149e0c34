#!/usr/bin/env python3
"""Checks a data folder's saved inventory and roster against what a tree visit showed.

usage: saved_as_shown.py CAFE_SAVE DATA_DIR EXPECTED.json
The expectation names the wallet, the basket's counts and, per friend, happiness, friendship and the
done count of the tree quest of the friend's current story (0 when that story has none)."""
import json
import subprocess
import sys


def dump(tool, path):
    return json.loads(subprocess.run([tool, "dump", path], check=True, capture_output=True, text=True).stdout)


def main(tool, data, expected_file):
    want = json.load(open(expected_file))
    inv = dump(tool, data + "/cafe_inventory.save")
    frd = dump(tool, data + "/cafe_myfrd.save")
    faults = []
    if inv["berry"] != want["berry"]:
        faults.append("wallet %s, the screen showed %s" % (inv["berry"], want["berry"]))
    basket = {k: v["cnt"] for k, v in inv["basket"].items()}
    for menu, n in want["basket"].items():
        if basket.get(menu, 0) != n:
            faults.append("basket %s: %s saved, %s expected" % (menu, basket.get(menu, 0), n))
    for name, w in want["friends"].items():
        f = frd["frds"][name]
        if f["status"]["happiness"] != w["happiness"]:
            faults.append("%s happiness %s, expected %s" % (name, f["status"]["happiness"], w["happiness"]))
        if abs(f["status"]["friendship"] - w["friendship"]) > 1e-6:
            faults.append("%s friendship %s, expected %s" % (name, f["status"]["friendship"], w["friendship"]))
        story = f["story"]
        row = f["quest"][story] if story < 4 else []
        done = next((c["done"] for c in row if c and c["type"] == "Tree"), 0)
        if done != w["treeQuestDone"]:
            faults.append("%s tree quest done %s, expected %s" % (name, done, w["treeQuestDone"]))
    for f in faults:
        print("saved_as_shown: " + f, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:4]))
