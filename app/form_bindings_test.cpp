// Every form of the program against the component it binds: each row that
// names a variable finds it there, of the type the form kit reads and
// writes for the row (forms/form.h): a value edit by its binding, a check
// box or option an integer, a list a text, a caption or shown value any.
// A row that misses binds, shows and stores nothing, and nothing else says
// so. Every <x>_form.h of the source tree is in the table: a header added
// without its forms fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/testing/program_forms.h"
#include "forms/form.h"
#include "framework/component.h"

namespace calyx {
namespace {

namespace fs = std::filesystem;
using framework::CComponent;
using testing::BoundForm;
using testing::ProgramForms;

// The variable the form kit reaches for the row, of the row's type, or null.
const framework::CVariable* KitVariable(const CComponent& data, const forms::FormControl& row) {
    switch (row.kind) {
        case forms::Kind::Value:
            return forms::RowVariable(data, row);
        case forms::Kind::Check:
        case forms::Kind::Option:
            return data.FindIntegerVariable(row.key);
        case forms::Kind::List:
        case forms::Kind::EditList:
        case forms::Kind::ListBox:
            return data.FindStringVariable(row.key);
        default:
            return forms::FindVariable(data, row.key);
    }
}

// The variable of the row, of the type the form binds it as, or null.
const framework::CVariable* RowsVariable(const BoundForm& bound, const CComponent& data,
                                         const forms::FormControl& row) {
    const auto own = bound.ownTypes.find(row.id);
    if (own == bound.ownTypes.end())
        return KitVariable(data, row);
    forms::FormControl asBound = row;
    asBound.kind = forms::Kind::Value;
    asBound.binding = own->second;
    return forms::RowVariable(data, asBound);
}

TEST(FormBindingsTest, EveryKeyedRowFindsItsVariableOfItsType) {
    for (const BoundForm& bound : ProgramForms()) {
        SCOPED_TRACE(bound.name);
        const std::unique_ptr<CComponent> whole = bound.make ? bound.make() : nullptr;
        for (const forms::FormControl& row : bound.form->controls) {
            if (row.key == nullptr)
                continue;
            SCOPED_TRACE(::testing::Message() << "c" << row.id << " " << row.key);
            ASSERT_NE(whole, nullptr) << "a form that binds no component names a variable";
            EXPECT_NE(RowsVariable(bound, bound.part(*whole, row), row), nullptr);
        }
    }
}

// What an option shows is a variable of the component too: each edit an
// option row names, by the key and binding the row gives.
TEST(FormBindingsTest, EveryOptionShowsAVariableOfItsType) {
    for (const BoundForm& bound : ProgramForms()) {
        SCOPED_TRACE(bound.name);
        const std::unique_ptr<CComponent> whole = bound.make ? bound.make() : nullptr;
        for (const forms::OptionRow& option : bound.form->options) {
            for (const forms::EditShows& shows : option.shows) {
                const forms::FormControl* edit = forms::FindControl(*bound.form, shows.edit);
                ASSERT_NE(edit, nullptr) << "c" << shows.edit << " is no control of the form";
                EXPECT_EQ(edit->kind, forms::Kind::Value) << "c" << shows.edit;
                if (shows.key == nullptr)
                    continue;
                SCOPED_TRACE(::testing::Message() << "c" << shows.edit << " " << shows.key);
                ASSERT_NE(whole, nullptr);
                forms::FormControl asShown = *edit;
                asShown.key = shows.key;
                asShown.binding = shows.binding;
                EXPECT_NE(forms::RowVariable(bound.part(*whole, asShown), asShown), nullptr);
            }
        }
    }
}

// The table's headers are the source tree's form headers.
TEST(FormBindingsTest, EveryFormHeaderIsInTheTable) {
    const fs::path root = fs::path(CALYX_SOURCE_DIR).parent_path();
    std::set<std::string> listed;
    for (const BoundForm& bound : ProgramForms())
        listed.insert(bound.header);
    std::set<std::string> found;
    for (auto entry = fs::recursive_directory_iterator(root); entry != fs::recursive_directory_iterator();
         ++entry) {
        const std::string name = entry->path().filename().string();
        if (entry->is_directory() &&
            (name.starts_with(".") || fs::exists(entry->path() / "CMakeCache.txt") || name == "build")) {
            entry.disable_recursion_pending();
            continue;
        }
        if (entry->is_regular_file() && name.ends_with("_form.h"))
            found.insert(fs::relative(entry->path(), root).generic_string());
    }
    std::vector<std::string> unlisted;
    std::set_difference(found.begin(), found.end(), listed.begin(), listed.end(), std::back_inserter(unlisted));
    EXPECT_EQ(unlisted, std::vector<std::string>{}) << "form headers without their forms in the table";
    std::vector<std::string> gone;
    std::set_difference(listed.begin(), listed.end(), found.begin(), found.end(), std::back_inserter(gone));
    EXPECT_EQ(gone, std::vector<std::string>{}) << "headers of the table not in the source tree";
}

}  // namespace
}  // namespace calyx
