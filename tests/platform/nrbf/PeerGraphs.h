#pragma once
// The C++ twins of the graphs the Mono peer builds (tests/platform/peer/PeerGraphs.cs).

#include "platform/nrbf/Graph.h"

#include <string>
#include <vector>

namespace peer {

// Names both sides know.
const std::vector<std::string>& GraphNames();
nrbf::Graph Build(const std::string& name);

}  // namespace peer
