// The promises of the readers of component lists (the catalogues and the
// working cycle's compressor and exchanger lists): only their documented
// exceptions escape (platform::ArchiveError, and CCalyxException for a
// record its kind refuses), a refused list is left as it was, and a list
// that loads is written, read into a fresh list and written again as the
// same bytes.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/calyx_exception.h"
#include "fuzz/fuzz_support.h"
#include "platform/archive.h"

namespace fuzz {

template <typename List>
std::string serialized(const List& list) {
    platform::ArchiveWriter writer;
    list.Serialize(writer);
    return writer.take();
}

// load(list, bytes) reads the bytes into the list the way its owner does.
template <typename List, typename Load>
void checkList(std::string_view bytes, const char* listName, Load load) {
    List list(listName);
    typename List::ElementSet::value_type::element_type kept("Kept before the load");
    list.Add(kept);
    const std::string before = serialized(list);
    try {
        load(list, bytes);
    } catch (const platform::ArchiveError&) {
        if (serialized(list) != before)
            fuzzFault("a refused list changed");
        return;
    } catch (const framework::CCalyxException&) {
        if (serialized(list) != before)
            fuzzFault("a refused list changed");
        return;
    }
    const std::string written = serialized(list);
    List fresh(listName);
    try {
        load(fresh, written);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        fuzzFault("a loaded list's own bytes do not load");
    }
    if (serialized(fresh) != written)
        fuzzFault("a loaded list's own bytes load differently");
}

}  // namespace fuzz
