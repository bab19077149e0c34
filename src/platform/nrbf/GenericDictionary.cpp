/*
 * Builds the graph form of a dictionary. Make adds the key comparer, then the dictionary instance,
 * then one pair object per entry and the array that refers to them. The type helpers spell the
 * generic names it needs, and the prime table gives the bucket count reached by growing from
 * empty. The helpers keep no state of their own; what lasts is in the Graph passed in.
 */
#include "platform/nrbf/GenericDictionary.h"

#include <algorithm>

namespace nrbf {
namespace {

constexpr int32_t Primes[] = {
    3,      7,      11,     17,     23,     29,     37,     47,      59,      71,      89,      107,     131,
    163,    197,    239,    293,    353,    431,    521,    631,     761,     919,     1103,    1327,    1597,
    1931,   2333,   2801,   3371,   4049,   4861,   5839,   7013,    8419,    10103,   12143,   14591,   17519,
    21023,  25229,  30293,  36353,  43627,  52361,  62851,  75431,   90523,   108631,  130363,  156437,  187751,
    225307, 270371, 324449, 389357, 467237, 560689, 672827, 807403,  968897,  1162687, 1395263, 1674319,
    2009191, 2411033, 2893249, 3471899, 4166287, 4999559, 5999471, 7199369};

bool IsPrime(int64_t n) {
    if (n % 2 == 0) return n == 2;
    for (int64_t d = 3; d * d <= n; d += 2)
        if (n % d == 0) return false;
    return true;
}

// The table answers up to 7199369. Beyond it odd numbers are tried in turn, in 64 bits so that
// neither the doubled size nor the step overflows, and primes one above a multiple of 101 are
// passed over.
int32_t PrimeAtLeast(int64_t min) {
    for (int32_t p : Primes)
        if (p >= min) return p;
    for (int64_t n = min | 1; n < INT32_MAX; n += 2)
        if (IsPrime(n) && (n - 1) % 101 != 0) return static_cast<int32_t>(n);
    return INT32_MAX;
}

}  // namespace

DotNetType GenericDictionary::TypeOf(const DotNetType& key, const DotNetType& value) {
    return DotNetType::Class("System.Collections.Generic.Dictionary`2", "", {key, value});
}

DotNetType GenericDictionary::PairOf(const DotNetType& key, const DotNetType& value) {
    return DotNetType::Class("System.Collections.Generic.KeyValuePair`2", "", {key, value}, true);
}

DotNetType GenericDictionary::ComparerOf(const DotNetType& key, bool equatable) {
    const char* name = "System.Collections.Generic.ObjectEqualityComparer`1";
    if (key.GetKind() == DotNetType::Kind::Enum)
        name = "System.Collections.Generic.EnumEqualityComparer`1";
    else if (key.GetKind() == DotNetType::Kind::Primitive || key.GetKind() == DotNetType::Kind::String || equatable)
        name = "System.Collections.Generic.GenericEqualityComparer`1";
    return DotNetType::Class(name, "", {key});
}

int32_t GenericDictionary::HashSizeAfterAdds(size_t count) {
    if (count == 0) return 0;
    // Each growth doubles the size and rounds up to a prime. For 8 entries: 3 is too small, 6
    // gives 7, still too small, and 14 gives 17.
    int32_t size = 3;
    while (static_cast<size_t>(size) < count) size = PrimeAtLeast(2 * static_cast<int64_t>(size));
    return size;
}

Ref GenericDictionary::Make(Graph& graph, const DotNetType& key, const DotNetType& value, Entries entries,
                            std::optional<int32_t> version, std::optional<int32_t> hashSize, bool equatableKey) {
    DotNetType comparerType = ComparerOf(key, equatableKey);
    // The full name includes the key type, so dictionaries of one key type in this graph refer to
    // a single comparer object.
    Ref comparer = graph.Shared("comparer " + comparerType.FullName(),
                                [&] { return graph.Class(comparerType).Done(); });
    auto count = static_cast<int32_t>(entries.size());
    int32_t buckets = hashSize.value_or(HashSizeAfterAdds(entries.size()));
    ClassBuilder dict = graph.Class(TypeOf(key, value));
    dict.Int32("Version", version.value_or(count)).Member("Comparer", comparer).Int32("HashSize", buckets);
    // With the default size this is the empty dictionary. Node::DictionaryEntries reads the absent
    // member as no entries.
    if (buckets == 0) return dict;
    DotNetType pairType = PairOf(key, value);
    std::vector<Value> pairs;
    for (auto& [k, v] : entries)
        pairs.push_back(graph.Class(pairType).Member("key", key.Declared(), k).Member("value", value.Declared(), v).Done());
    return dict.Member("KeyValuePairs", graph.Array(pairType, std::move(pairs)));
}

}  // namespace nrbf
