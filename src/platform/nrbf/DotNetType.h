#pragma once
// A .NET type as the save files name it: enough to spell its full name and to declare a member of it.

#include "platform/nrbf/DeclaredType.h"

#include <string>
#include <vector>

namespace nrbf {

// The assembly that holds the game's own classes, all in the global namespace.
inline constexpr const char* GameAssembly = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
// The core library; types from it are "system" classes and carry no library record.
inline constexpr const char* CoreLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

class DotNetType {
public:
    enum class Kind { Primitive, String, Object, Enum, Class, Array };

    static DotNetType Primitive(PrimitiveType p);
    static DotNetType String();
    static DotNetType Object();
    // An enumeration; Mono writes its values as small inline objects with one member "value__".
    static DotNetType Enum(std::string name, std::string assembly = GameAssembly,
                           PrimitiveType underlying = PrimitiveType::Int32);
    // A class or struct; an empty assembly means the core library. Generic arguments follow the name ("Pair`2").
    static DotNetType Class(std::string name, std::string assembly = GameAssembly, std::vector<DotNetType> args = {},
                            bool valueType = false);
    static DotNetType ArrayOf(DotNetType element, int rank = 1);

    Kind GetKind() const { return kind; }
    PrimitiveType Primitive() const { return primitive; }
    bool IsValueType() const;
    const DotNetType& Element() const { return args.front(); }
    int Rank() const { return rank; }

    // "System.Int32", "Item[,]", "System.Collections.Generic.List`1[[Item, Assembly-CSharp, ...]]".
    std::string FullName() const;
    // The assembly's full name; empty for the core library.
    std::string Assembly() const;
    // Full name, a comma and the assembly, as generic arguments spell it.
    std::string QualifiedName() const;
    // How a member declared of this type appears in class metadata.
    DeclaredType Declared() const;

    bool operator==(const DotNetType&) const = default;

private:
    Kind kind = Kind::Object;
    PrimitiveType primitive = PrimitiveType::Null;
    std::string name;
    std::string assembly;
    std::vector<DotNetType> args;  // generic arguments, or the element of an array
    int rank = 0;
    bool valueType = false;
};

}  // namespace nrbf
