// The entries a catalogue fills into a form's list, and the look-ups of the
// option lists (key, label).
#include "forms/list_items.h"

#include <gtest/gtest.h>

namespace forms {
namespace {

TEST(ListItemsTest, EntriesKeepTheirNumbers) {
    ListItems items;
    EXPECT_EQ(items.AddString("Constant"), 0);
    EXPECT_EQ(items.AddString("Shah"), 1);
    items.SetItemData(1, 21402);
    items.SetItemData(2, 99);  // no such entry: nothing
    EXPECT_EQ(items.Texts(), (std::vector<std::string>{"Constant", "Shah"}));
    EXPECT_EQ(items.Data(0), 0);
    EXPECT_EQ(items.Data(1), 21402);
    EXPECT_EQ(items.Data(-1), -1) << "no selection";
    EXPECT_EQ(items.Data(2), -1);
    items.ResetContent();
    EXPECT_EQ(items.Count(), 0);
    EXPECT_EQ(items.Data(0), -1);
}

// Keys and labels compare exactly, case included.
TEST(ListItemsTest, OptionLookUps) {
    const std::vector<framework::KeyLabelPair> options = {{"Coil", "Round Tube"},
                                                          {"COIL", "Round tube, upper"},
                                                          {"Plates", "Brazed Plates"},
                                                          {"Extra", "Brazed Plates"}};
    EXPECT_EQ(Labels(options),
              (std::vector<std::string>{"Round Tube", "Round tube, upper", "Brazed Plates", "Brazed Plates"}));
    EXPECT_EQ(FindKey(options, "COIL"), 1);
    EXPECT_EQ(FindKey(options, "coil"), -1);
    EXPECT_EQ(LabelOfKey(options, "Plates"), "Brazed Plates");
    EXPECT_EQ(LabelOfKey(options, "plates"), "");
    EXPECT_EQ(KeyOfLabel(options, "Brazed Plates"), "Plates") << "the first with that label";
    EXPECT_EQ(KeyOfLabel(options, "round tube"), "");
}

}  // namespace
}  // namespace forms
