#pragma once
// A value or the format error that stood in its way.

#include "platform/nrbf/FormatError.h"

#include <stdexcept>
#include <utility>
#include <variant>

namespace nrbf {

template <class T>
class Result {
public:
    Result(T v) : data(std::move(v)) {}
    Result(FormatError e) : data(std::move(e)) {}

    bool Ok() const { return data.index() == 0; }
    explicit operator bool() const { return Ok(); }

    // Throws std::logic_error when there is no value; check Ok() first.
    const T& Get() const& { return Ok() ? std::get<0>(data) : Fail(); }
    T& Get() & { return Ok() ? std::get<0>(data) : const_cast<T&>(Fail()); }
    T&& Take() { return std::move(Get()); }
    const T& operator*() const& { return Get(); }
    const T* operator->() const { return &Get(); }
    T ValueOr(T fallback) const { return Ok() ? std::get<0>(data) : fallback; }

    // Only meaningful when !Ok().
    const FormatError& Error() const {
        static const FormatError none{};
        return Ok() ? none : std::get<1>(data);
    }

private:
    [[noreturn]] const T& Fail() const { throw std::logic_error("no value: " + std::get<1>(data).What()); }

    std::variant<T, FormatError> data;
};

}  // namespace nrbf
