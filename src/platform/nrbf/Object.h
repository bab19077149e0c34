#pragma once
// One object of a graph: a class instance, a string or an array.

#include "platform/nrbf/ArrayRecord.h"
#include "platform/nrbf/ClassRecord.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

namespace nrbf {

class Object {
public:
    Object(ClassRecord c) : data(std::move(c)) {}
    Object(ArrayRecord a) : data(std::move(a)) {}
    Object(std::string s) : data(std::move(s)) {}

    const ClassRecord* AsClass() const { return std::get_if<ClassRecord>(&data); }
    ClassRecord* AsClass() { return std::get_if<ClassRecord>(&data); }
    const ArrayRecord* AsArray() const { return std::get_if<ArrayRecord>(&data); }
    ArrayRecord* AsArray() { return std::get_if<ArrayRecord>(&data); }
    const std::string* AsString() const { return std::get_if<std::string>(&data); }

    // Set by the reader: the object id in the file and the offset of its record.
    int32_t id = 0;
    size_t offset = 0;

private:
    std::variant<ClassRecord, ArrayRecord, std::string> data;
};

}  // namespace nrbf
