#!/usr/bin/env python3
"""Plays every screen on save files that read fine but hold values the screens may not expect.

From a prepared data folder (scripts/prepare-data.sh) that the game has started on once, each record is
dumped to JSON with cafe-save, changed by one mutation (a named one from the table below, or a seeded
random one that sets a number to an edge or an enumeration to another of its values) and written back
with cafe-save write; a record cafe-save refuses is counted and not played. Each scene then runs
headless on a fresh copy of the folder: a few seconds of frames, the screen's tree, then a tap on each
of its main buttons with the back key after it; then the bots that play on a folder as they find it.
A crash, a sanitizer report, a hang or an uncaught exception is a fault; its folder, script and output
are kept under WORK/faults/.

  odd_saves.py BUILD_DIR [--short] [--random N] [--seed S] [--jobs J] [--work DIR] [--only NAME ...]

--short plays three dozen cases (the named ones in SHORT and a few random ones) on five scenes and the
bots: the test command's form. Without --short every named mutation plays on every scene, and --random N
adds N random ones (the long form: odd_saves.py build-asan --random 300). Exit status 0
when nothing faulted, 1 on a fault, 2 on wrong usage or a broken set-up.
"""

import argparse
import concurrent.futures
import copy
import json
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import threading

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CLOCK = "2026-12-23T10:00:00"
INT32_MAX = 2**31 - 1
INT32_MIN = -(2**31)
EDGES = [0, -1, 1, INT32_MAX, INT32_MIN]
KINDS = ["inventory", "store", "parttime", "employee", "time", "setting", "myfrd", "trace"]
RUN_SECONDS = 120  # a hang: no scene script here needs more than a few seconds of real time

# Which objects of a scene a player taps first: patterns over the paths the driver's tree prints,
# of objects shown after the first seconds. Taps run in this order, each followed by the back key.
SCENES = {
    "boot": [r"Boot/TouchImg"],
    "cafe_scene": [r"Cafe/Hud/Btn\w+"],
    "shop_scene": [r"Shop/EventBox/Box", r"Shop/BtnAd", r"Shop/StarShow", r"Shop/BtnMap"],
    "villa_scene": [r"Villa/FriendsBoard/PagesMyFriends\(Clone\)/[^/]+", r"Villa/FriendsBoard/(Next|Prev)",
                    r"Villa/StarShow", r"Villa/BtnMap"],
    "find_scene": [r"Find/Star", r"Find/NeedBerry/Card/More", r"Find/\w*Rope\w*", r"Find/BtnMap"],
    "tree_scene": [r"Tree/Board/FriendSelect/[^/]+", r"Tree/Board/Btn\w+"],
    "parttime_scene": [r"Parttime/Option/Btn\w+"],
    "salon_scene": [r"SalonGame/Salon/(BtnWash|Scissors|Dryer|Red|Blue|Yellow)"],
    "sandwich_scene": [r"Sandwich/Board/Btn\w+"],
    "delivery_scene": [r"Delivery/Board/Btns/Btn\d", r"Delivery/Board/BtnPause"],
    "babysitter_scene": [r"Babysitter/Board/Btn\w+"],
}
MAX_TAPS = 10
# Bots that play on the folder as they find it (the others prepare their own saves).
BOTS = [["--bot", "boot", "--minutes", "1"], ["--bot", "tree", "--minutes", "3"]]
SHORT_SCENES = ["cafe_scene", "villa_scene", "tree_scene", "parttime_scene", "shop_scene"]
# The test command's form: one or two mutations of each record's kinds of oddness, and a few random ones.
SHORT = ["berries-int32-max", "tickets-int32-max", "items-count-999999", "basket-999-of-a-menu",
         "friend-status-int32-max", "friend-status-int32-min", "friend-quest-done-past-times",
         "friend-story-4-quests-done", "friend-story-0-every-quest-done", "roster-empty-tutorial-done",
         "roster-every-friend", "parttime-friend-not-met", "parttime-unmet-at-every-job", "barista-not-held",
         "current-cafe-not-owned", "no-cafe-owned", "cafe-upgrade-count-int32-max", "facility-floor-not-built", "facility-index-past-catalogue",
         "facility-of-cafe-not-owned", "star-last-level-done", "time-year-one", "time-year-9999",
         "time-in-the-future", "time-counters-int32-max", "setting-font-size-past-the-last",
         "setting-language-past-the-last", "trace-cafe-berry-int32-max", "employee-closed-in-year-9999"]
SHORT_RANDOM = 8
FAULT = re.compile(r"AddressSanitizer|LeakSanitizer|runtime error:|terminate called|uncaught exception|"
                   r"Segmentation fault|Aborted", re.I)


def read_enums():
    """The content enumerations' value names, from the list macros of the game's headers."""
    enums = {}
    for folder in ("src/content", "src/core"):
        for name in sorted(os.listdir(os.path.join(ROOT, folder))):
            if not name.endswith(".h"):
                continue
            with open(os.path.join(ROOT, folder, name), encoding="utf-8") as f:
                text = f.read()
            for m in re.finditer(r"#define (GAME_\w+)\(X\)((?:[^\n]*\\\n)*[^\n]*)", text):
                enums[m.group(1)] = re.findall(r"X\((\w+)\)", m.group(2))
    return enums


ENUMS = read_enums()
FRIENDS = ENUMS["GAME_FRIEND_TYPES"]
MENUS = ENUMS["GAME_MENU_TYPES"]


def enum_of(value):
    for names in ENUMS.values():
        if value in names:
            return names
    return None


# --- the named mutations: each changes the records in place (recs: kind -> JSON) ---------------------

def roster(recs):
    return recs["myfrd"]["frds"]


def first_unmet(recs):
    return next(f for f in FRIENDS if f not in roster(recs))


def set_job(recs, job, friend, when="2026-12-23T07:00:00 local"):
    recs["parttime"][job + "Frd"] = friend
    recs["parttime"][job + "Time"] = when


def friend_record(recs, friend):
    """A friend as the roster holds one, shaped like a friend already there."""
    some = next(iter(roster(recs).values()))
    rec = copy.deepcopy(some)
    rec["type"] = friend
    rec["name"] = friend
    rec["story"] = 0
    rec["quest"] = [[None, None, None] for _ in range(4)]
    return rec


def all_quests_done(rec):
    rec["quest"] = [[{"type": q, "times": 2, "done": 2} for q in ("Salon", "Tree", "Meet")] for _ in range(4)]


def set_facilities(recs, field, value):
    for f in recs["store"]["facilites"]:
        if "$ref" not in f["value"]:
            f["value"][field] = value


def set_times(recs, kind, value):
    for k, v in recs[kind].items():
        if k.endswith("Time") and isinstance(v, str):
            recs[kind][k] = value


def set_item_counts(recs, cnt):
    inv = recs["inventory"]
    for section in ("items", "materials", "basket"):
        for v in inv[section].values():
            v["cnt"] = cnt


def add_basket(recs, menu, cnt):
    basket = recs["inventory"]["basket"]
    if menu in basket:
        basket[menu]["cnt"] = cnt
        return
    basket[menu] = {"meta": {"eat": "Drink", "type": menu, "price": 150, "materials": ["Bean", "Water", "Milk"]},
                    "cnt": cnt}


def every_friend(recs):
    for f in FRIENDS:
        if f not in roster(recs):
            roster(recs)[f] = friend_record(recs, f)


def own_no_cafe(recs):
    recs["store"]["cafes"] = {}


def star(recs, level, done=None):
    recs["store"]["star"]["type"] = level
    if done is not None:
        recs["store"]["star"]["done"] = done


NAMED = {
    "parttime-friend-not-met": lambda r: set_job(r, "babysitter", first_unmet(r)),
    "parttime-unmet-at-every-job": lambda r: [set_job(r, j, f) for j, f in
                                             zip(("babysitter", "sandwich", "delivery", "salon"),
                                                 [f for f in FRIENDS if f not in roster(r)])],
    "parttime-one-friend-at-every-job": lambda r: [set_job(r, j, next(iter(roster(r))))
                                                  for j in ("babysitter", "sandwich", "delivery", "salon")],
    "parttime-job-from-the-future": lambda r: set_job(r, "sandwich", next(iter(roster(r))), "9999-12-31T23:59:59 local"),
    "parttime-job-from-year-one": lambda r: set_job(r, "delivery", next(iter(roster(r))), "0001-01-01T00:00:00"),
    "barista-not-held": lambda r: r["employee"].update(lastBarista={"type": "D", "level": 3, "price": 0}),
    "barista-level-past-the-last": lambda r: r["employee"].update(lastBarista={"type": "A", "level": INT32_MAX,
                                                                               "price": INT32_MIN}),
    "barista-level-zero": lambda r: r["employee"].update(lastBarista={"type": "A", "level": 0, "price": -1}),
    "employee-closed-in-year-9999": lambda r: r["employee"].update(cafeCloseTime="9999-12-31T23:59:59 local"),
    "employee-closed-in-year-one": lambda r: r["employee"].update(cafeCloseTime="0001-01-01T00:00:00"),
    "current-cafe-not-owned": lambda r: r["store"].update(currectCafeType="Cafe2"),
    "no-cafe-owned": own_no_cafe,
    "cafe-table-count-huge": lambda r: [c.update(tableCount=INT32_MAX, seatCount=INT32_MAX)
                                        for c in r["store"]["cafes"].values()],
    "cafe-table-count-negative": lambda r: [c.update(tableCount=-1, seatCount=INT32_MIN)
                                            for c in r["store"]["cafes"].values()],
    "cafe-upgrade-past-max": lambda r: [c.update(upgrade={"count": 99, "max": 2}) for c in r["store"]["cafes"].values()],
    "cafe-upgrade-count-int32-max": lambda r: [c.update(upgrade={"count": INT32_MAX, "max": INT32_MAX})
                                               for c in r["store"]["cafes"].values()],
    "facility-floor-not-built": lambda r: set_facilities(r, "floor", 2),
    "facility-floor-negative": lambda r: set_facilities(r, "floor", -1),
    "facility-floor-huge": lambda r: set_facilities(r, "floor", INT32_MAX),
    "facility-index-past-catalogue": lambda r: set_facilities(r, "idx", 999),
    "facility-index-negative": lambda r: set_facilities(r, "idx", INT32_MIN),
    "facility-of-cafe-not-owned": lambda r: set_facilities(r, "cafeType", "Cafe1"),
    "facility-options-huge": lambda r: set_facilities(r, "options", INT32_MAX),
    "baristas-none-held": lambda r: r["store"].update(employees={}),
    "star-past-the-last": lambda r: star(r, "Star7"),  # no such level: cafe-save refuses it
    "star-last-level-done": lambda r: star(r, "Star6", INT32_MAX),
    "star-last-level-limit-zero": lambda r: (star(r, "Star6"), r["store"]["star"].update(limit=0, condition=0)),
    "star-done-negative": lambda r: star(r, "Star0", INT32_MIN),
    "star-no-friends-listed": lambda r: r["store"]["star"].update(chars=[]),
    "items-count-zero": lambda r: set_item_counts(r, 0),
    "items-count-999999": lambda r: set_item_counts(r, 999999),
    "items-count-int32-max": lambda r: set_item_counts(r, INT32_MAX),
    "basket-999-of-a-menu": lambda r: add_basket(r, "CafeLatte0", 999),
    "basket-every-menu": lambda r: [add_basket(r, m, 1) for m in MENUS],
    "berries-int32-max": lambda r: r["inventory"].update(berry=INT32_MAX),
    "berries-one-below-int32-max": lambda r: r["inventory"].update(berry=INT32_MAX - 1),
    "berries-zero": lambda r: r["inventory"].update(berry=0, ticket=0),
    "tickets-int32-max": lambda r: r["inventory"].update(ticket=INT32_MAX),
    "friend-story-4-quests-done": lambda r: [(f.update(story=4), all_quests_done(f)) for f in roster(r).values()],
    "friend-story-0-every-quest-done": lambda r: [(f.update(story=0), all_quests_done(f)) for f in roster(r).values()],
    "friend-story-past-the-last": lambda r: [f.update(story=INT32_MAX) for f in roster(r).values()],
    "friend-story-negative": lambda r: [f.update(story=-1) for f in roster(r).values()],
    "friend-status-int32-max": lambda r: [f["status"].update(curiosity=INT32_MAX, courage=INT32_MAX, consider=INT32_MAX,
                                                             confidence=INT32_MAX, happiness=INT32_MAX,
                                                             friendship=3.0e38) for f in roster(r).values()],
    "friend-status-int32-min": lambda r: [f["status"].update(curiosity=INT32_MIN, courage=INT32_MIN, consider=INT32_MIN,
                                                             confidence=INT32_MIN, happiness=INT32_MIN,
                                                             friendship=-3.0e38) for f in roster(r).values()],
    "friend-quest-done-past-times": lambda r: [f.update(quest=[[{"type": "Tree", "times": 1, "done": INT32_MAX}] * 3] * 4)
                                               for f in roster(r).values()],
    "friend-quest-times-zero": lambda r: [f.update(quest=[[{"type": "Meet", "times": 0, "done": 0}] * 3] * 4)
                                          for f in roster(r).values()],
    "roster-empty-tutorial-done": lambda r: r["myfrd"].update(frds={}),
    "roster-every-friend": every_friend,
    "roster-every-friend-story-4": lambda r: (every_friend(r), [f.update(story=4) for f in roster(r).values()]),
    "time-year-one": lambda r: set_times(r, "time", "0001-01-01T00:00:00"),
    "time-year-9999": lambda r: set_times(r, "time", "9999-12-31T23:59:59 local"),
    "time-in-the-future": lambda r: set_times(r, "time", "2031-06-01T12:00:00Z"),
    "time-discount-huge": lambda r: r["time"].update(matDisStartTime="2026-12-23T09:00:00 local",
                                                     matDisTimeInterval="P10000D", matDisPercent=1000.0),
    "time-discount-negative": lambda r: r["time"].update(matDisStartTime="2026-12-23T09:00:00 local",
                                                         matDisTimeInterval="-P10000D", matDisPercent=-5.0),
    "time-counters-int32-max": lambda r: r["time"].update(findCost=INT32_MAX, eventNum=INT32_MAX),
    "time-counters-negative": lambda r: r["time"].update(findCost=INT32_MIN, eventNum=-1),
    "setting-font-size-past-the-last": lambda r: r["setting"].update(fontSizeIdx=99),
    "setting-font-size-negative": lambda r: r["setting"].update(fontSizeIdx=-1),
    "setting-font-size-int32-min": lambda r: r["setting"].update(fontSizeIdx=INT32_MIN),
    "setting-language-unset": lambda r: r["setting"].update(language=0),
    "setting-language-past-the-last": lambda r: r["setting"].update(language=3),
    "setting-language-int32-max": lambda r: r["setting"].update(language=INT32_MAX),
    "setting-no-user-id": lambda r: r["setting"].update(userId=None),
    "setting-every-tutorial-undone": lambda r: r["setting"].update(
        {k: False for k, v in r["setting"].items() if isinstance(v, bool) and k != "playMusic"}),
    "trace-cafe-berry-int32-max": lambda r: r["trace"].update(cafeBerry=INT32_MAX),
    "trace-cafe-berry-negative": lambda r: r["trace"].update(cafeBerry=INT32_MIN),
    "trace-every-flag-unset": lambda r: r["trace"].update({k: False for k, v in r["trace"].items() if isinstance(v, bool)}),
}


def leaves(node, path=()):
    """Every changeable value of a record: (path, value), skipping shared-object marks and versions."""
    if isinstance(node, dict):
        for k, v in node.items():
            if k in ("$id", "$ref", "record", "version"):
                continue
            yield from leaves(v, path + (k,))
    elif isinstance(node, list):
        for i, v in enumerate(node):
            yield from leaves(v, path + (i,))
    else:
        yield path, node


def random_mutation(rng):
    """A mutation that sets one to three values of one record to edges: numbers to 0, -1, 1, INT32_MAX or
    INT32_MIN, enumeration names to another name of their enumeration."""
    kind = rng.choice(KINDS)
    seed = rng.randrange(2**32)

    def mutate(recs):
        pick = random.Random(seed)
        spots = [(p, v) for p, v in leaves(recs[kind])
                 if isinstance(v, (int, float)) and not isinstance(v, bool) or isinstance(v, str) and enum_of(v)]
        said = []
        for _ in range(min(len(spots), pick.randint(1, 3))):
            path, value = pick.choice(spots)
            if isinstance(value, str):
                new = pick.choice(enum_of(value))
            elif isinstance(value, float):
                new = float(pick.choice(EDGES))
            else:
                new = pick.choice(EDGES)
            node = recs[kind]
            for step in path[:-1]:
                node = node[step]
            node[path[-1]] = new
            said.append("%s=%s" % ("/".join(map(str, path)), json.dumps(new)))
        return said

    return "random-%s-%d" % (kind, seed), mutate


# --- running the game ---------------------------------------------------------------------------------

class Campaign:
    def __init__(self, build, work, scenes, bots):
        self.game = os.path.join(build, "bin", "berrycafe")
        self.tool = os.path.join(build, "bin", "cafe-save")
        self.work = work
        self.scenes = scenes
        self.bots = bots
        self.keep = False
        self.lock = threading.Lock()
        self.counts = {"cases": 0, "played": 0, "refused": 0, "runs": 0, "faults": 0, "taps": 0, "bot-checks": 0}
        self.faults = []
        self.faulted = set()
        self.env = dict(os.environ, ASAN_OPTIONS="detect_leaks=1:abort_on_error=0",
                        UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1", SDL_AUDIODRIVER="dummy")

    def run(self, args, timeout=RUN_SECONDS, stdin=None):
        try:
            p = subprocess.run(args, input=stdin, capture_output=True, timeout=timeout, env=self.env)
            return p.returncode, (p.stdout + p.stderr).decode("utf-8", "replace")
        except subprocess.TimeoutExpired as e:
            out = (e.stdout or b"") + (e.stderr or b"")
            return None, out.decode("utf-8", "replace")

    def game_run(self, data, extra, script_text=None, name="run"):
        args = [self.game, "--headless", "--data", data, "--clock", CLOCK, "--seed", "1", "--lang", "ko",
                "--ads", "close"] + extra
        if script_text is not None:
            script = os.path.join(os.path.dirname(data), name + ".txt")
            with open(script, "w", encoding="utf-8") as f:
                f.write(script_text)
            args += ["--script", script]
        rc, out = self.run(args)
        with self.lock:
            self.counts["runs"] += 1
        return rc, out

    def prepare_base(self):
        base = os.path.join(self.work, "base")
        env = dict(os.environ, CAFE_SAVE=self.tool)
        subprocess.run([os.path.join(ROOT, "scripts", "prepare-data.sh"), base], check=True, env=env,
                       stdout=subprocess.DEVNULL)
        rc, out = self.game_run(base, ["--scene", "cafe_scene"], "frames 120\nquit\n", "first-start")
        if rc != 0:
            raise SystemExit("odd_saves: the first start on the prepared folder failed (%s): %s" % (rc, out[-2000:]))
        recs = {}
        for kind in KINDS:
            path = os.path.join(base, "cafe_%s.save" % kind)
            if os.path.exists(path):
                rc, out = self.run([self.tool, "dump", path])
                if rc != 0:
                    raise SystemExit("odd_saves: %s does not dump: %s" % (path, out))
                recs[kind] = json.loads(out)
            else:  # not written until first needed (the part-time jobs): the sample record
                with open(os.path.join(ROOT, "tests", "data", "saves", "records", kind + ".json"), encoding="utf-8") as f:
                    recs[kind] = json.load(f)
        self.base, self.records = base, recs

    def fault(self, case, what, data, out):
        keep = os.path.join(self.work, "faults", case)
        with self.lock:
            self.counts["faults"] += 1
            self.faults.append((case, what, out))
            self.faulted.add(case)
        if not os.path.exists(keep):
            shutil.copytree(os.path.dirname(data), keep, dirs_exist_ok=True)
        with open(os.path.join(keep, "output.txt"), "a", encoding="utf-8") as f:
            f.write("== %s\n%s\n" % (what, out))

    def check(self, case, what, rc, out, data):
        if rc is None:
            self.fault(case, what + ": no end within %d s (a hang)" % RUN_SECONDS, data, out)
        elif rc < 0 or rc >= 128 or FAULT.search(out):
            self.fault(case, what + ": status %s" % rc, data, out)
        else:
            return True
        return False

    def fresh(self, folder, case):
        data = os.path.join(folder, "data")
        shutil.rmtree(data, ignore_errors=True)
        shutil.copytree(os.path.join(folder, "mutated"), data)
        return data

    def play_scene(self, folder, case, scene):
        data = self.fresh(folder, case)
        rc, out = self.game_run(data, ["--scene", scene], "frames 120\ntree\nquit\n", "tree")
        if not self.check(case, scene + " (tree)", rc, out, data):
            return
        taps = []
        for path in tree_paths(out):
            if any(re.fullmatch(p, path) for p in SCENES[scene]) and path not in taps:
                taps.append(path)
        taps = taps[:MAX_TAPS]
        start = 0
        while start < len(taps):
            lines = ["frames 60"]
            where = {}
            for i in range(start, len(taps)):
                lines.append('tap "%s"' % taps[i])
                where[len(lines)] = i
                lines += ["frames 90", "back", "frames 30"]
            lines.append("quit")
            rc, out = self.game_run(data, ["--scene", scene], "\n".join(lines) + "\n", "taps")
            if not self.check(case, "%s (taps from %s)" % (scene, taps[start]), rc, out, data):
                return
            m = re.search(r"taps\.txt:(\d+): tap:", out)
            if rc == 2 and m and int(m.group(1)) in where:  # covered or gone: go on with the next button
                done = where[int(m.group(1))]
                with self.lock:
                    self.counts["taps"] += done - start
                start = done + 1
                continue
            with self.lock:
                self.counts["taps"] += len(taps) - start
            break

    def play_case(self, case, mutate):
        folder = os.path.join(self.work, "cases", case)
        shutil.rmtree(folder, ignore_errors=True)
        mutated = os.path.join(folder, "mutated")
        shutil.copytree(self.base, mutated)
        recs = copy.deepcopy(self.records)
        before = copy.deepcopy(recs)
        try:
            said = mutate(recs)
        except (StopIteration, KeyError, IndexError, TypeError) as e:
            return "%s: does not apply to this folder (%r)" % (case, e)
        with self.lock:
            self.counts["cases"] += 1
        for kind in KINDS:
            if recs[kind] == before[kind]:
                continue
            rc, out = self.run([self.tool, "write", os.path.join(mutated, "cafe_%s.save" % kind)],
                               stdin=json.dumps(recs[kind], ensure_ascii=False).encode("utf-8"))
            if rc != 0:
                with self.lock:
                    self.counts["refused"] += 1
                shutil.rmtree(folder, ignore_errors=True)
                return "%s: refused by cafe-save (%s)" % (case, out.strip().splitlines()[-1] if out.strip() else rc)
        with self.lock:
            self.counts["played"] += 1
        notes = []
        for scene in self.scenes:
            self.play_scene(folder, case, scene)
        for bot in self.bots:
            data = self.fresh(folder, case)
            rc, out = self.game_run(data, bot, None)
            with open(os.path.join(folder, "bot-%s.txt" % bot[1]), "w", encoding="utf-8") as f:
                f.write(out)
            if self.check(case, " ".join(bot[:2]), rc, out, data) and rc != 0:
                with self.lock:
                    self.counts["bot-checks"] += 1
                notes.append("(%s bot ended on a failed check)" % bot[1])
        with self.lock:
            faulted = case in self.faulted
        if not faulted and not self.keep:
            shutil.rmtree(folder, ignore_errors=True)
        detail = (" " + " ".join(said)) if isinstance(said, list) and said and isinstance(said[0], str) else ""
        return "%s: %s%s%s" % (case, "FAULT" if faulted else "ok", detail, "".join(" " + n for n in notes))


def tree_paths(out):
    """The paths of the shown objects in the driver's tree output."""
    stack, paths = [], []
    for line in out.splitlines():
        if not line or line.startswith("[") or " s" == line[-2:] and False:
            continue
        m = re.match(r"^( *)(\S.*)$", line)
        if not m or len(m.group(1)) % 2:
            continue
        depth, rest = len(m.group(1)) // 2, m.group(2)
        hidden = rest.endswith(" (inactive)")
        if hidden:
            rest = rest[: -len(" (inactive)")]
        name = re.sub(r' (".*"|\[\w+\])$', "", rest)
        if depth > len(stack):
            continue
        stack = stack[:depth] + [(name, hidden)]
        if not any(h for _, h in stack):
            paths.append("/".join(n for n, _ in stack))
    return paths


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("build")
    ap.add_argument("--short", action="store_true", help="the test command's form: named mutations on a few scenes")
    ap.add_argument("--random", type=int, default=0, metavar="N", help="also play N random mutations")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--work", help="a folder to keep (default: a temporary one, kept only on a fault)")
    ap.add_argument("--only", nargs="*", help="named mutations to play (default: all)")
    ap.add_argument("--keep", action="store_true", help="keep every case's folder and bot output under WORK/cases")
    ap.add_argument("--list", action="store_true", help="print the named mutations and stop")
    a = ap.parse_args()
    if a.list:
        print("\n".join(NAMED))
        return 0
    if not os.access(os.path.join(a.build, "bin", "berrycafe"), os.X_OK):
        print("odd_saves: no game at %s/bin/berrycafe" % a.build, file=sys.stderr)
        return 2
    work = a.work or tempfile.mkdtemp(prefix="odd-saves-")
    os.makedirs(work, exist_ok=True)
    scenes = SHORT_SCENES if a.short else list(SCENES)
    bots = BOTS
    c = Campaign(os.path.abspath(a.build), os.path.abspath(work), scenes, bots)
    c.keep = a.keep
    c.prepare_base()
    unknown = [n for n in (a.only or []) if n not in NAMED]
    if unknown:
        print("odd_saves: no mutation named %s" % ", ".join(unknown), file=sys.stderr)
        return 2
    cases = [(n, NAMED[n]) for n in (a.only or (SHORT if a.short else NAMED))]
    rng = random.Random(a.seed)
    cases += [random_mutation(rng) for _ in range(a.random or (SHORT_RANDOM if a.short else 0))]
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, a.jobs)) as pool:
        for line in pool.map(lambda case: c.play_case(*case), cases):
            print(line, flush=True)
    n = c.counts
    print("odd saves: %d mutations, %d played, %d refused by cafe-save, %d game runs, %d taps, %d bot runs ending "
          "on a failed check, %d faults" % (n["cases"], n["played"], n["refused"], n["runs"], n["taps"],
                                          n["bot-checks"], n["faults"]))
    for case, what, out in c.faults:
        tail = [l for l in out.splitlines() if FAULT.search(l) or "#0 " in l or "#1 " in l][:6] or out.splitlines()[-6:]
        print("FAULT %s: %s\n    %s" % (case, what, "\n    ".join(tail)))
    if c.faults:
        print("the faulting folders are kept under %s/faults" % work)
        return 1
    if not a.work:
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
