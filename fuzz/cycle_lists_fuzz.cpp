// The working cycle's compressor and exchanger lists as its document holds
// them: the first byte picks the list, the rest is the list's bytes.
#include "cycle/real_cycle_lists.h"
#include "fuzz/list_checks.h"

namespace {

template <typename List>
void check(std::string_view bytes, const char* name) {
    fuzz::checkList<List>(bytes, name, [](List& list, std::string_view listBytes) {
        platform::ArchiveReader reader(listBytes);
        list.Load(reader);
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::string_view list = fuzz::bytes(data + 1, size - 1);
    if (data[0] % 2 == 0)
        check<cycle::CCompressorList>(list, "Compressors List");
    else
        check<cycle::CExchangerList>(list, "Exchangers List");
    return 0;
}
