// The name look-ups of the working cycle's compressor list: names compared
// without regard to letter case, letters lowered (so "_" sorts before every
// letter), over real compressors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/compressor.h"
#include "cycle/real_cycle_lists.h"

namespace compressor {
namespace {

// Each name must be new to the list when case is ignored: AddCopy then answers 0, and a failure
// prints the name that was refused.
void AddAll(cycle::CCompressorList& list, const std::vector<std::string>& names) {
    for (const std::string& name : names)
        EXPECT_EQ(list.AddCopy(components::CCompressor(name)), 0) << name;
}

// Read in the list's own order, so comparing the result checks the order of the members as well as
// which ones are left.
std::vector<std::string> Names(const cycle::CCompressorList& list) {
    std::vector<std::string> names;
    for (const auto& member : list.GetElements())
        names.push_back(member->GetName());
    return names;
}

TEST(CompressorListTest, FindAndContainsIgnoreLetterCase) {
    cycle::CCompressorList list("Compressors List");
    AddAll(list, {"Scroll 5HP", "Recip_2"});
    // `out` starts at this object in every row, so a Find that missed without clearing the pointer
    // would be caught.
    components::CCompressor stale("stale");
    struct Row {
        const char* name;
        const char* found;  // null: none
    };
    // "Scroll" and "Scroll 5HP " must miss: the whole name has to match, with no prefix search and
    // no trimming of blanks.
    const Row rows[] = {
        {"Scroll 5HP", "Scroll 5HP"}, {"SCROLL 5hp", "Scroll 5HP"}, {"recip_2", "Recip_2"},
        {"Scroll", nullptr},          {"Scroll 5HP ", nullptr},     {"", nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        components::CCompressor* out = &stale;
        EXPECT_EQ(list.Find(row.name, &out), row.found != nullptr);
        EXPECT_EQ(list.Contains(row.name), row.found != nullptr);
        if (row.found == nullptr) {
            EXPECT_EQ(out, nullptr) << "a name not listed leaves a null pointer";
        } else {
            // Stops the test here, because the next line dereferences the pointer.
            ASSERT_NE(out, nullptr);
            EXPECT_EQ(out->GetName(), row.found);
        }
    }
    // Differs from "Scroll 5HP" only in case, so it is refused with -1 and the count stays at 2.
    EXPECT_EQ(list.AddCopy(components::CCompressor("scroll 5hp")), -1) << "one entry per name, case ignored";
    EXPECT_EQ(list.GetCount(), 2u);
}

TEST(CompressorListTest, RemoveTakesOutOnlyAListedNameWhateverItsCase) {
    cycle::CCompressorList list("Compressors List");
    AddAll(list, {"A1", "b2", "C3"});
    EXPECT_FALSE(list.Remove("D4"));
    EXPECT_EQ(list.GetCount(), 3u);
    EXPECT_TRUE(list.Remove("B2"));
    EXPECT_EQ(list.GetCount(), 2u);
    EXPECT_FALSE(list.Contains("b2"));
    EXPECT_FALSE(list.Remove("b2")) << "already gone";
    EXPECT_EQ(Names(list), (std::vector<std::string>{"A1", "C3"}));
}

TEST(CompressorListTest, AnEmptyListFindsNothing) {
    cycle::CCompressorList list("Compressors List");
    components::CCompressor* out = nullptr;
    EXPECT_FALSE(list.Find("A1", &out));
    EXPECT_EQ(out, nullptr);
    EXPECT_FALSE(list.Contains(""));
    EXPECT_FALSE(list.Remove("A1"));
    EXPECT_EQ(list.GetCount(), 0u);
}

TEST(CompressorListTest, MembersAreOrderedWithLettersLowered) {
    // Lowered, "_" (0x5F) comes before "a" (0x61); compared in upper case it
    // would come after "B" (0x42).
    cycle::CCompressorList list("Compressors List");
    // Lowered, the names first differ at the fifth character: "1" (0x31), "_" (0x5F), "a" (0x61),
    // "b" (0x62). They are added in another order, so keeping insertion order would fail.
    AddAll(list, {"CompB", "compa", "Comp_2", "COMP1"});
    EXPECT_EQ(Names(list), (std::vector<std::string>{"COMP1", "Comp_2", "compa", "CompB"}));
}

}  // namespace
}  // namespace compressor
