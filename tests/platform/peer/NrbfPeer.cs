// The .NET side of the save-file interoperability tests, run under Mono:
//   Assembly-CSharp.exe write GRAPH FILE   serialises one of PeerGraphs' graphs with BinaryFormatter
//   Assembly-CSharp.exe dump FILE          deserialises FILE and prints its graph
//   Assembly-CSharp.exe show GRAPH         prints one of PeerGraphs' graphs as built in memory
//   Assembly-CSharp.exe bench FILE N       reads FILE's graph, times N writes and N reads of it with
//                                          BinaryFormatter, prints "WRITE_NS READ_NS BYTES" (per operation)
// The printout has one line per value, "path: value", so two graphs compare as text. An object met again
// prints "-> #N", N counting objects in the order they were first printed.
using System;
using System.Collections;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Reflection;
using System.Runtime.CompilerServices;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

public static class NrbfPeer {
    public static int Main(string[] args) {
        try {
            if (args.Length == 3 && args[0] == "write") {
                object graph = PeerGraphs.Build(args[1]);
                using (var f = File.Create(args[2])) new BinaryFormatter().Serialize(f, graph);
                return 0;
            }
            if (args.Length == 2 && args[0] == "dump") {
                using (var f = File.OpenRead(args[1])) Console.Write(new Printer().Print(new BinaryFormatter().Deserialize(f)));
                return 0;
            }
            if (args.Length == 2 && args[0] == "show") {
                Console.Write(new Printer().Print(PeerGraphs.Build(args[1])));
                return 0;
            }
            if (args.Length == 3 && args[0] == "bench") {
                Console.WriteLine(Bench(args[1], int.Parse(args[2], CultureInfo.InvariantCulture)));
                return 0;
            }
            Console.Error.WriteLine("usage: Assembly-CSharp.exe write GRAPH FILE | dump FILE | show GRAPH | bench FILE N");
            return 2;
        } catch (Exception e) {
            Console.Error.WriteLine(e.GetType().Name + ": " + e.Message);
            return 1;
        }
    }

    static string Bench(string file, int n) {
        var formatter = new BinaryFormatter();
        object graph;
        using (var f = File.OpenRead(file)) graph = formatter.Deserialize(f);
        byte[] bytes;
        using (var m = new MemoryStream()) { formatter.Serialize(m, graph); bytes = m.ToArray(); }
        // A warm-up round, so the JIT and the formatter's type caches are filled before timing.
        for (int i = 0; i < Math.Max(1, n / 10); i++) {
            using (var m = new MemoryStream()) formatter.Serialize(m, graph);
            using (var m = new MemoryStream(bytes)) formatter.Deserialize(m);
        }
        var clock = System.Diagnostics.Stopwatch.StartNew();
        for (int i = 0; i < n; i++)
            using (var m = new MemoryStream()) formatter.Serialize(m, graph);
        double write = clock.Elapsed.TotalMilliseconds * 1e6 / n;
        clock.Restart();
        for (int i = 0; i < n; i++)
            using (var m = new MemoryStream(bytes)) formatter.Deserialize(m);
        double read = clock.Elapsed.TotalMilliseconds * 1e6 / n;
        return string.Format(CultureInfo.InvariantCulture, "{0:F0} {1:F0} {2}", write, read, bytes.Length);
    }
}

class Printer {
    class ByReference : IEqualityComparer<object> {
        public new bool Equals(object a, object b) { return ReferenceEquals(a, b); }
        public int GetHashCode(object o) { return RuntimeHelpers.GetHashCode(o); }
    }

    readonly StringBuilder text = new StringBuilder();
    readonly Dictionary<object, int> seen = new Dictionary<object, int>(new ByReference());

    public string Print(object root) {
        Value("root", root);
        return text.ToString();
    }

    void Line(string path, string value) { text.Append(path).Append(": ").Append(value).Append('\n'); }

    static string TypeName(Type t) {
        if (!t.IsGenericType) return t.Name;
        var args = new List<string>();
        foreach (Type a in t.GetGenericArguments()) args.Add(TypeName(a));
        return t.Name + "<" + string.Join(",", args) + ">";
    }

    void Value(string path, object v) {
        if (v == null) { Line(path, "null"); return; }
        Type t = v.GetType();
        if (t.IsEnum) { Line(path, Convert.ToInt64(v).ToString(CultureInfo.InvariantCulture)); return; }
        if (v is string) { Line(path, Quote((string)v)); return; }
        if (v is bool) { Line(path, (bool)v ? "true" : "false"); return; }
        if (v is float) { Line(path, ((float)v).ToString("R", CultureInfo.InvariantCulture)); return; }
        if (v is double) { Line(path, ((double)v).ToString("R", CultureInfo.InvariantCulture)); return; }
        if (v is char) { Line(path, "char " + ((int)(char)v).ToString(CultureInfo.InvariantCulture)); return; }
        if (v is DateTime) { var d = (DateTime)v; Line(path, "DateTime " + d.Ticks + " " + d.Kind); return; }
        if (v is TimeSpan) { Line(path, "TimeSpan " + ((TimeSpan)v).Ticks); return; }
        if (t.IsPrimitive || v is decimal) { Line(path, Convert.ToString(v, CultureInfo.InvariantCulture)); return; }
        if (!t.IsValueType) {
            int n;
            if (seen.TryGetValue(v, out n)) { Line(path, "-> #" + n); return; }
            seen[v] = n = seen.Count + 1;
            path = path + "#" + n;
        }
        if (v is Array) {
            var a = (Array)v;
            var lengths = new List<string>();
            for (int d = 0; d < a.Rank; d++) lengths.Add(a.GetLength(d).ToString(CultureInfo.InvariantCulture));
            Line(path, TypeName(t.GetElementType()) + "[" + string.Join(",", lengths) + "]");
            int i = 0;
            foreach (object e in a) Value(path + "[" + i++ + "]", e);
        } else if (v is IDictionary) {
            var d = (IDictionary)v;
            Line(path, TypeName(t) + " count " + d.Count);
            int i = 0;
            foreach (DictionaryEntry e in d) {
                Value(path + "{" + i + "}.key", e.Key);
                Value(path + "{" + i++ + "}.value", e.Value);
            }
        } else if (v is IList) {
            var l = (IList)v;
            Line(path, TypeName(t) + " count " + l.Count);
            for (int i = 0; i < l.Count; i++) Value(path + "[" + i + "]", l[i]);
        } else {
            Line(path, TypeName(t));
            for (Type c = t; c != null && c != typeof(object); c = c.BaseType)
                foreach (FieldInfo f in c.GetFields(BindingFlags.Instance | BindingFlags.Public | BindingFlags.NonPublic |
                                                    BindingFlags.DeclaredOnly))
                    if (!f.IsNotSerialized) Value(path + "." + f.Name, f.GetValue(v));
        }
    }

    static string Quote(string s) {
        var b = new StringBuilder("\"");
        foreach (char c in s) {
            if (c == '"' || c == '\\') b.Append('\\').Append(c);
            else if (c < 0x20) b.Append("\\u").Append(((int)c).ToString("x4"));
            else b.Append(c);
        }
        return b.Append('"').ToString();
    }
}
