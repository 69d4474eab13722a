// The catalogue files of materials, insulations and rating conditions: the
// first byte picks the catalogue, the rest is the file.
#include <string>

#include "components/material.h"
#include "components/rating_conditions.h"
#include "fuzz/list_checks.h"

namespace {

template <typename List>
void check(std::string_view bytes, const char* name) {
    fuzz::checkList<List>(bytes, name, [](List& list, std::string_view file) {
        if (list.LoadFromFile(fuzz::inputFile(file, "catalogue")) != 0)
            fuzz::fuzzFault("a file that exists could not be opened");
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::string_view file = fuzz::bytes(data + 1, size - 1);
    switch (data[0] % 3) {
        case 0:
            check<components::CMaterialList>(file, "Materials List");
            break;
        case 1:
            check<components::CInsulationList>(file, "Insulations List");
            break;
        default:
            check<components::CRatingConditionsList>(file, "Compressor Conditions List");
            break;
    }
    return 0;
}
