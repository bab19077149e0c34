/*
 * Builds descriptions of .NET types and derives from them the names and the declaration that class
 * metadata needs. The factory methods fill a plain value whose kind decides which other fields
 * count; generic arguments and an array's element share args. Names are built by recursion:
 * FullName asks for the qualified names of its arguments, and QualifiedName adds the assembly to a
 * full name. Declared picks a binary type from the kind, rank and assembly.
 */
#include "platform/nrbf/DotNetType.h"

#include <stdexcept>

namespace nrbf {
namespace {

const char* PrimitiveName(PrimitiveType p) {
    switch (p) {
    case PrimitiveType::Boolean: return "System.Boolean";
    case PrimitiveType::Byte: return "System.Byte";
    case PrimitiveType::Char: return "System.Char";
    case PrimitiveType::Decimal: return "System.Decimal";
    case PrimitiveType::Double: return "System.Double";
    case PrimitiveType::Int16: return "System.Int16";
    case PrimitiveType::Int32: return "System.Int32";
    case PrimitiveType::Int64: return "System.Int64";
    case PrimitiveType::SByte: return "System.SByte";
    case PrimitiveType::Single: return "System.Single";
    case PrimitiveType::TimeSpan: return "System.TimeSpan";
    case PrimitiveType::DateTime: return "System.DateTime";
    case PrimitiveType::UInt16: return "System.UInt16";
    case PrimitiveType::UInt32: return "System.UInt32";
    case PrimitiveType::UInt64: return "System.UInt64";
    default: throw std::invalid_argument("not a primitive type");
    }
}

}  // namespace

DotNetType DotNetType::Primitive(PrimitiveType p) {
    // Called for its exception alone: Null, String and unknown codes are refused before a type is
    // made.
    PrimitiveName(p);
    DotNetType t;
    t.kind = Kind::Primitive;
    t.primitive = p;
    return t;
}

DotNetType DotNetType::String() {
    DotNetType t;
    t.kind = Kind::String;
    return t;
}

DotNetType DotNetType::Object() { return {}; }

DotNetType DotNetType::Enum(std::string name, std::string assembly, PrimitiveType underlying) {
    DotNetType t;
    t.kind = Kind::Enum;
    t.name = std::move(name);
    t.assembly = std::move(assembly);
    t.primitive = underlying;
    return t;
}

DotNetType DotNetType::Class(std::string name, std::string assembly, std::vector<DotNetType> args, bool valueType) {
    DotNetType t;
    t.kind = Kind::Class;
    t.name = std::move(name);
    t.assembly = std::move(assembly);
    t.args = std::move(args);
    t.valueType = valueType;
    return t;
}

DotNetType DotNetType::ArrayOf(DotNetType element, int rank) {
    if (rank < 1) throw std::invalid_argument("array rank below 1");
    DotNetType t;
    t.kind = Kind::Array;
    t.args.push_back(std::move(element));
    t.rank = rank;
    return t;
}

bool DotNetType::IsValueType() const {
    return kind == Kind::Primitive || kind == Kind::Enum || (kind == Kind::Class && valueType);
}

std::string DotNetType::FullName() const {
    switch (kind) {
    case Kind::Primitive: return PrimitiveName(primitive);
    case Kind::String: return "System.String";
    case Kind::Object: return "System.Object";
    case Kind::Enum: return name;
    case Kind::Class: {
        if (args.empty()) return name;
        std::string s = name + "[";
        // Each argument stands in its own brackets with its assembly: a class P with Int32 and
        // String gives P[[System.Int32, ...],[System.String, ...]].
        for (size_t i = 0; i < args.size(); ++i) s += (i ? ",[" : "[") + args[i].QualifiedName() + "]";
        return s + "]";
    }
    // Rank 1 gives [] and rank 2 gives [,]. The element's name comes first, so a rank 2 array of
    // Int32 arrays reads System.Int32[][,].
    case Kind::Array: return Element().FullName() + "[" + std::string(static_cast<size_t>(rank - 1), ',') + "]";
    }
    return {};
}

std::string DotNetType::Assembly() const {
    // An array belongs to the assembly of its innermost element.
    if (kind == Kind::Array) return Element().Assembly();
    return assembly;
}

std::string DotNetType::QualifiedName() const {
    std::string a = Assembly();
    return FullName() + ", " + (a.empty() ? std::string(CoreLibrary) : a);
}

DeclaredType DotNetType::Declared() const {
    switch (kind) {
    case Kind::Primitive: return DeclaredType::Of(primitive);
    case Kind::String: return {BinaryType::String, PrimitiveType::Null, {}, {}};
    case Kind::Object: return {BinaryType::Object, PrimitiveType::Null, {}, {}};
    case Kind::Array:
        // Among arrays, those of rank 1 holding primitives, strings or objects have binary types
        // of their own; the others, such as a rank 2 Int32 array, are declared by name below.
        if (rank == 1) {
            switch (Element().kind) {
            case Kind::Primitive: return {BinaryType::PrimitiveArray, Element().primitive, {}, {}};
            case Kind::String: return {BinaryType::StringArray, PrimitiveType::Null, {}, {}};
            case Kind::Object: return {BinaryType::ObjectArray, PrimitiveType::Null, {}, {}};
            default: break;
            }
        }
        break;
    default: break;
    }
    // An empty assembly stands for the core library, so the type becomes a SystemClass without a
    // library name; otherwise Class carries both names.
    std::string a = Assembly();
    if (a.empty()) return {BinaryType::SystemClass, PrimitiveType::Null, FullName(), {}};
    return {BinaryType::Class, PrimitiveType::Null, FullName(), a};
}

}  // namespace nrbf
