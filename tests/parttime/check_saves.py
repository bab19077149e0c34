#!/usr/bin/env python3
"""Checks what a part-time driver run left in its save files, read back with the save inspector.

    check_saves.py CAFE_SAVE DIR key=value ...

Keys: berry, ticket (the wallet); items (every item counted); free=JOB,... (jobs with nobody on them);
on=JOB:FRIEND; happiness=FRIEND:N; quest=FRIEND:N (the friend's quests done, summed).
"""
import json
import subprocess
import sys


def dump(tool, path):
    out = subprocess.run([tool, "dump", path], check=True, capture_output=True, text=True).stdout
    return json.loads(out)


def main(argv):
    tool, folder = argv[1], argv[2]
    inv = dump(tool, folder + "/cafe_inventory.save")
    jobs = dump(tool, folder + "/cafe_parttime.save")
    roster = dump(tool, folder + "/cafe_myfrd.save")
    friends = roster["frds"]
    bad = []
    for arg in argv[3:]:
        key, value = arg.split("=", 1)
        if key in ("berry", "ticket"):
            got = inv[key]
        elif key == "items":
            got = sum(e["cnt"] for e in inv["items"].values())
        elif key == "free":
            for job in value.split(","):
                if jobs[job.lower() + "Frd"] is not None:
                    bad.append("%s is taken by %s" % (job, jobs[job.lower() + "Frd"]))
            continue
        elif key == "on":
            job, who = value.split(":")
            got, value = jobs[job.lower() + "Frd"], who
        elif key in ("happiness", "quest"):
            who, value = value.split(":")
            f = friends[who]
            if key == "happiness":
                got = f["status"]["happiness"]
            else:
                got = sum(q["done"] for row in f["quest"] for q in row if q)
        else:
            bad.append("unknown key " + key)
            continue
        if str(got) != value:
            bad.append("%s: %s in the saves, %s expected" % (key, got, value))
    for b in bad:
        print("check_saves:", b)
    print("check_saves: %d checks, %d problems" % (len(argv) - 3, len(bad)))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
