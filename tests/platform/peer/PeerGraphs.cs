// The classes and graphs the interoperability tests write on both sides. Each graph has a twin built with
// the C++ writer in tests/platform/nrbf/PeerGraphs.cpp; add a class here, a builder below and its twin there.
using System;
using System.Collections.Generic;

public enum Flavor { Plain = 0, Berry = 3, Mint = 12 }
public enum Shelf { Top, Middle, Bottom }

[Serializable] public class Stamp {
    public int MAJOR, MINOR, PATCH;
    public Stamp(int major, int minor, int patch) { MAJOR = major; MINOR = minor; PATCH = patch; }
}

[Serializable] public class Saved {
    public Stamp version = new Stamp(1, 0, 1);
}

[Serializable] public class Pair<T1, T2> {
    public T1 Left { get; set; }
    public T2 Right { get; set; }
    public Pair(T1 left, T2 right) { Left = left; Right = right; }
    public override bool Equals(object o) {
        var p = o as Pair<T1, T2>;
        return p != null && Equals(Left, p.Left) && Equals(Right, p.Right);
    }
    public override int GetHashCode() { return Left.GetHashCode() * 397 ^ Right.GetHashCode(); }
}

[Serializable] public class Cup {
    public Flavor flavor; public int cnt; public float price;
    public Cup(Flavor flavor, int cnt, float price) { this.flavor = flavor; this.cnt = cnt; this.price = price; }
}

[Serializable] public class Task {
    public Shelf type; public int times; public int done;
    public Task(Shelf type, int times, int done) { this.type = type; this.times = times; this.done = done; }
}

[Serializable] public class Sampler : Saved {
    // Every dictionary has its own key type. Mono skips an object id in some graphs where a dictionary's
    // comparer was already written by an earlier one; the C++ writer does not imitate that (yet).
    public List<Cup> cups = new List<Cup>();
    public List<Flavor> flavors = new List<Flavor>();
    public List<bool> flags = new List<bool>();
    public Dictionary<Flavor, int> stock = new Dictionary<Flavor, int>();
    public Dictionary<Pair<Flavor, Shelf>, bool> placed = new Dictionary<Pair<Flavor, Shelf>, bool>();
    public Dictionary<Shelf, Cup> byShelf = new Dictionary<Shelf, Cup>();
    public Dictionary<int, int> unused = new Dictionary<int, int>();
    public Task[,] tasks = new Task[2, 3];
    public string name = "베리 카페";
    public string note;
    public string blank = "";
    public DateTime first = DateTime.MinValue;
    public DateTime local = new DateTime(2026, 12, 23, 10, 0, 0, DateTimeKind.Local);
    public DateTime utc = new DateTime(2001, 2, 3, 4, 5, 6, DateTimeKind.Utc);
    public TimeSpan wait = TimeSpan.FromMinutes(-90.5);
    public float ratio = 0.1f;
    public Flavor favourite = Flavor.Mint;
    public Flavor? maybe;
    public Flavor? surely = Flavor.Berry;
    public Cup featured;
    public List<Cup> noCups = new List<Cup>();
}

[Serializable] public class Link {
    public string tag; public Link next;
    public Link(string tag) { this.tag = tag; }
}

public static class PeerGraphs {
    public static object Build(string name) {
        switch (name) {
        case "sampler": return Sampler();
        case "cycle": return Cycle();
        default:
            object record = GameSamples.Build(name);
            if (record == null) throw new ArgumentException("no graph named " + name);
            return record;
        }
    }

    static Sampler Sampler() {
        var s = new Sampler();
        s.cups.Add(new Cup(Flavor.Berry, 2, 1.5f));
        s.cups.Add(new Cup(Flavor.Mint, 10, 0.25f));
        s.flavors.Add(Flavor.Mint);
        s.flavors.Add(Flavor.Plain);
        s.flavors.Add(Flavor.Berry);
        s.flags.Add(true);
        s.flags.Add(false);
        s.stock.Add(Flavor.Berry, 7);
        s.stock.Add(Flavor.Mint, -1);
        s.placed.Add(new Pair<Flavor, Shelf>(Flavor.Berry, Shelf.Bottom), true);
        s.placed.Add(new Pair<Flavor, Shelf>(Flavor.Plain, Shelf.Top), false);
        s.byShelf.Add(Shelf.Middle, s.cups[0]);
        s.byShelf.Add(Shelf.Top, s.cups[1]);
        for (int i = 0; i < 2; i++)
            for (int j = 0; j < 3; j++)
                if (i != 1 || j != 1) s.tasks[i, j] = new Task((Shelf)j, i * 3 + j, i);
        s.featured = s.cups[1];
        return s;
    }

    static Link Cycle() {
        var a = new Link("앞");
        var b = new Link("뒤");
        a.next = b;
        b.next = a;
        return a;
    }
}
