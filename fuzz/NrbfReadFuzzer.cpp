// libFuzzer entry: any bytes go through the save-file reader; what it accepts is navigated, written back and
// read again.
#include "platform/nrbf/Node.h"
#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Writer.h"

#include <cstdint>
#include <cstdlib>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto graph = nrbf::Reader::Read({data, size});
    if (!graph.Ok()) {
        if (graph.Error().offset > size) std::abort();
        return 0;
    }
    nrbf::Node root = graph->RootNode();
    if (auto names = root.MemberNames(); names.Ok())
        for (const std::string& n : *names) {
            nrbf::Node m = root[n];
            (void)m.Int32(), (void)m.String(), (void)m.Enum(), (void)m.Items(), (void)m.ListItems(),
                (void)m.DictionaryEntries();
        }
    try {
        std::vector<uint8_t> again = nrbf::Writer::Write(*graph);
        if (!nrbf::Reader::Read(again).Ok()) std::abort();
    } catch (const std::invalid_argument&) {
        // A graph .NET could not have written; refusing it is the writer's contract.
    }
    return 0;
}
