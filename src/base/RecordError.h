#pragma once
// A record or catalogue operation called in a state its caller should have prevented (taking stock that
// is not held, a friend who is not in the roster). The message is the short text the game shows in its log.

#include <stdexcept>
#include <string>

namespace game {

class RecordError : public std::runtime_error {
public:
    explicit RecordError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace game
