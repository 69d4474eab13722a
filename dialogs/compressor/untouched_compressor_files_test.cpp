// A compressor file opened in a model's dialog and saved with nothing typed
// keeps every byte, in the International and the Imperial system, with
// constant values and with catalogue data: its values carry more digits
// than the edits show, and a text left as shown stands for the exact value
// it was shown from.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "dialogs/compressor/catalogue_dialog_test_support.h"
#include "framework/named_variable.h"
#include "testing/temp_folder.h"

namespace compressor {
namespace {

using testing::CatalogueDialog;
using testing::kImperial;
using testing::kInternational;

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(UntouchedCompressorFilesTest, OpenAndOkWithNothingTypedKeepsEveryByte) {
    calyx::testing::TempFolder folder{"compressor_files"};
    folder.Enter();
    for (const testing::CatalogueDialogKind* kind : testing::kCatalogueDialogs) {
        for (const bool catalogue : {false, true}) {
            for (const int system : {kInternational, kImperial}) {
                SCOPED_TRACE(std::string(kind->name) + (catalogue ? ", catalogue data" : ", constant values") +
                             (system == kInternational ? ", SI" : ", Imperial"));
                CatalogueDialog dialog(*kind, system);
                for (framework::CRealVariable* variable : dialog.compressor.realVariables)
                    variable->value -= variable->value * 1.234567e-7;
                dialog.Integer(kind->mode) = catalogue ? 1 : 0;
                // The rating point of the file's own, not a named condition's.
                dialog.Text(kind->condition) = kUserDefinedCondition;
                ASSERT_EQ(dialog.compressor.SaveToFile("C1.cmp"), 0);
                const std::string written = FileBytes("C1.cmp");
                std::map<std::string, double> values;
                for (const framework::CRealVariable* variable : dialog.compressor.realVariables)
                    values[variable->key] = variable->value;
                dialog.Open(catalogue);
                ASSERT_TRUE(dialog.Ok()) << ::testing::PrintToString(dialog.presenter.boxes.size());
                for (const framework::CRealVariable* variable : dialog.compressor.realVariables)
                    EXPECT_EQ(variable->value, values[variable->key]) << variable->key;
                ASSERT_EQ(dialog.compressor.SaveToFile("C1.cmp"), 0);
                EXPECT_TRUE(FileBytes("C1.cmp") == written) << "the saved file differs";
            }
        }
    }
}

}  // namespace
}  // namespace compressor
