#include "framework/messages.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "framework/context.h"
#include "framework/recording_presenter.h"
#include "framework/settings_files.h"
#include "framework/unit_systems.h"
#include "framework/unit_systems_fixture.h"
#include "testing/scoped_value.h"

namespace framework {
namespace {

using testing::RecordingPresenter;

class MessagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        theConfiguration.PROGRAMTITLE = "Calyx";
        theConfiguration.COMPANY = "";
        theUnitSystems.Load(CALYX_DATA_DIR "/bin/conf/UnitSystem.bin");
        theUnitSystems.SetCurrentSystem(0);
    }
    const calyx::testing::ScopedValue<CConfiguration> m_keepConfiguration{theConfiguration};
    RecordingPresenter m_presenter;
};

TEST_F(MessagesTest, ErrorTextsByteForByte) {
    struct Row {
        int code;
        std::string text;
    };
    const Row rows[] = {
        {1001, "Couldn't generate temporary output file.\nMaybe you don't have enough space in your hard disk."},
        {1003, "Error opening preferences file."},
        {1012, "Error opening configuration file."},
        {1013, "Error opening materials file."},
        {1014, "Error opening insulations file."},
        {1104, "It is not possible to plot the graph. Two or more elements at X axis are equal."},
        {2003, "The required dll to preform this calculation can't be loaded."},
        {3002, "The required dll to preform this calculation can't be loaded."},
        {4030, "Refrigeration Capacity can\xB4t be less than or equal to 0."},
        {4038, "Volumetric efficiency too low, introduce a value great than 10%."},
        {5024, "Error Opening File. Maybe the selected file is not in a valid format.\n"},
        {5028,
         "You have selected a MX\xB2 Micro-channel Exchanger as Evaporator. In this version of the program the "
         "calculation with a Corvex evaporator is still not supported.\n"},
        {5200, "You have to introduce a title for Heat Exchanger definition."},
        {5204,
         "I/O Pressure Losses is selected as a parameter,\nand no element from pressure losses has been "
         "selected.\nPlease, check at least one."},
        {5307,
         "Evaporation Temperature(Dew) of the Constant Temperature HE must be lower than Secondary Fluid Intlet "
         "Temperature."},
        {5308, "Inlet Air Wet-bulb temperature can't be greater than Dry-bulb temperarure."},
        {5900, "The number of tubes selected in 1st Row, does not match the total number of tubes."},
        {6003, "."},
        {2027, "The spline fit of the points failed."},
        {2028, "The points of the curve must have different X values."},
        {5048, "You have to set values for all points."},
        {9999, ""},
        {0, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        m_presenter.boxes.clear();
        ShowErrorMessage(row.code);
        ASSERT_EQ(m_presenter.boxes.size(), 1u);
        EXPECT_FALSE(m_presenter.boxes[0].question);
        EXPECT_EQ(m_presenter.boxes[0].caption, "Calyx");
        EXPECT_EQ(m_presenter.boxes[0].text, row.text);
    }
}

// A failed open or save names the file and the reason. The system's reason
// takes the place of a text's guess at the cause; what was wrong with a
// file's content follows the whole text, its guess included.
TEST_F(MessagesTest, AFailedFileNamesTheReasonInPlaceOfTheGuess) {
    const std::string file = "/data/Цикл.tcf";
    const struct {
        const char* name;
        std::function<void()> show;
        std::string text;
    } rows[] = {
        {"1001, the system's reason", [&] { ShowSaveFailedMessage(1001, file, "No space left on device"); },
         "Couldn't generate temporary output file.\n" + file + ": No space left on device"},
        {"5024, the system's reason", [&] { ShowOpenFailedMessage(5024, file, "File too large"); },
         "Error Opening File.\n" + file + ": File too large"},
        {"1006, the system's reason", [&] { ShowOpenFailedMessage(1006, file, "Permission denied"); },
         "Error Opening File.\n" + file + ": Permission denied"},
        {"5024, content that is no study",
         [&] { ShowInvalidContentMessage(5024, file, "inputs: ended at byte 4"); },
         "Error Opening File. Maybe the selected file is not in a valid format.\n" + file +
             ": inputs: ended at byte 4"},
        {"1006, content that is no study", [&] { ShowInvalidContentMessage(1006, file, "no study"); },
         "Error Opening File. Maybe the selected file is not in a valid format.\n" + file + ": no study"},
        {"5025, which guesses nothing", [&] { ShowSaveFailedMessage(5025, file, "Permission denied"); },
         "Error Saving File.\n" + file + ": Permission denied"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        m_presenter.boxes.clear();
        row.show();
        ASSERT_EQ(m_presenter.boxes.size(), 1u);
        EXPECT_FALSE(m_presenter.boxes[0].question);
        EXPECT_TRUE(m_presenter.boxes[0].utf8);
        EXPECT_EQ(m_presenter.boxes[0].text, row.text);
    }
}

TEST_F(MessagesTest, CorruptedSettingsMessagesNameTheCompany) {
    EXPECT_EQ(ErrorMessageText(1004), "The preferences file is corrupted. Please, contact .");
    theConfiguration.COMPANY = "ACME %s";
    EXPECT_EQ(ErrorMessageText(1004), "The preferences file is corrupted. Please, contact ACME %s.");
    EXPECT_EQ(ErrorMessageText(1011), "The configuration file is corrupted. Please, contact ACME %s.");
}

TEST_F(MessagesTest, LimitTemplatesFilledWithDisplayUnits) {
    struct Row {
        int code;
        int system;
        double si;
        int kind;
        std::string text;
    };
    const Row rows[] = {
        {4001, 0, 330.15, 1,
         "Condensation Temperature is too high, introduce a value less than 57.00 \xB0"
         "C."},
        {4001, 1, 330.15, 1,
         "Condensation Temperature is too high, introduce a value less than 134.60 \xB0"
         "F."},
        {4002, 0, 253.15, 1,
         "Condesation Temperature is too low, introduce a value great than -20.00 \xB0"
         "C."},
        // A kind without a unit label: no blank before the full stop.
        {5200, 0, 6, 0, "The number of parameters can't be greater than 6."},
        {5210, 1, 20, 0, "The number of cases must be less than 20."},
        {7000, 0, 0.0015, 20, "Coil Thickness must be lower than 1.500 mm."},
        {4000, 0, 1, 1, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        theUnitSystems.SetCurrentSystem(row.system);
        m_presenter.boxes.clear();
        ShowLimitMessage(row.code, row.si, row.kind);
        ASSERT_EQ(m_presenter.boxes.size(), 1u);
        EXPECT_FALSE(m_presenter.boxes[0].question);
        EXPECT_EQ(m_presenter.boxes[0].text, row.text);
    }
}

TEST_F(MessagesTest, UnitLabelFromTheFileIsNeverAFormat) {
    CUnitSystems units;
    ASSERT_TRUE(units.Parse(
        "1 1\n" + ScrambleUnitText("S", kUnitTextShift) + "\n" + ScrambleUnitText("M", kUnitTextShift) + "\n" +
        ScrambleUnitText("%s%n%d %%", kUnitTextShift) + "\n" + ScrambleUnitText("1", kUnitNumberShift) + "\n" +
        ScrambleUnitText("1", kUnitNumberShift) + "\n" + ScrambleUnitText("0", kUnitNumberShift) + "\n"));
    EXPECT_EQ(LimitMessageText(6000, 2.0, 0, units), "Pipe Thickness must be lower than 2.0 %s%n%d %%.");
}

TEST_F(MessagesTest, PlainTextsGoToThePlainBoxWithTheProgramTitle) {
    theConfiguration.PROGRAMTITLE = "Other Title";
    ShowPlainMessage("50% done\n- %s");
    ShowErrorMessage(1013);
    ASSERT_EQ(m_presenter.boxes.size(), 2u);
    EXPECT_TRUE(m_presenter.boxes[0].plain);
    EXPECT_EQ(m_presenter.boxes[0].caption, "Other Title");
    EXPECT_EQ(m_presenter.boxes[0].text, "50% done\n- %s") << "the text is shown as it is, never as a format";
    EXPECT_FALSE(m_presenter.boxes[1].plain) << "errors keep their own box";
}

TEST_F(MessagesTest, QuestionsReturnTheAnswerAndUseTheirOwnTable) {
    m_presenter.answer = kIdYes;
    EXPECT_EQ(AskQuestion(5600), kIdYes);
    m_presenter.answer = kIdNo;
    EXPECT_EQ(AskQuestion(5200), kIdNo);
    EXPECT_EQ(AskQuestion(1234), kIdNo);
    ASSERT_EQ(m_presenter.boxes.size(), 3u);
    EXPECT_TRUE(m_presenter.boxes[0].question);
    EXPECT_EQ(m_presenter.boxes[0].caption, "Calyx");
    EXPECT_EQ(m_presenter.boxes[0].text, "Are you sure that you want to quit the program?");
    EXPECT_EQ(m_presenter.boxes[1].text, "Are you sure that you want to delete this heat exchanger?");
    EXPECT_EQ(m_presenter.boxes[2].text, "") << "a code without entry asks an empty question";
    EXPECT_EQ(QuestionText(5500),
              "There are materials that not exist in materials list. Do you want to add these materials?. If you "
              "choose \"No\", a default material will be selected.");
}

TEST_F(MessagesTest, SecondaryFluidMessages) {
    const std::string band = "The Secondary Fluid Outlet Temperature and Inlet Temperature difference is ";
    struct Row {
        int system;
        std::string text;
    };
    const Row rows[] = {
        {0, band + "0.20 K \n It must be great than 0.50 K or less than -0.50 K."},
        {1, band + "0.36 \xB0"
                   "F \n It must be great than 0.90 \xB0"
                   "F or less than -0.90 \xB0"
                   "F."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.system);
        theUnitSystems.SetCurrentSystem(row.system);
        m_presenter.boxes.clear();
        ShowSecondaryFluidDifferenceMessage(5101, {0.2}, {0.5, -0.5}, 2);
        ASSERT_EQ(m_presenter.boxes.size(), 1u);
        EXPECT_EQ(m_presenter.boxes[0].text, row.text);
    }

    theUnitSystems.SetCurrentSystem(0);
    m_presenter.boxes.clear();
    ShowSecondaryFluidOutletMessage(5102, 1.0, "Condenser", 2);
    ShowSecondaryFluidOutletMessage(5102, 1.0, "100%s", 2);
    ShowSecondaryFluidOutletMessage(5101, 1.0, "Evaporator", 2);
    ShowSecondaryFluidDifferenceMessage(5102, {0.2}, {0.5, -0.5}, 2);
    ShowSecondaryFluidDifferenceMessage(5101, {}, {}, 2);
    ASSERT_EQ(m_presenter.boxes.size(), 5u);
    EXPECT_EQ(m_presenter.boxes[0].text,
              "The Secondary Fluid Outlet Temperature should be great (by at least 1.00 K) than the inlet one \n "
              "because the exchanger is selected as Condenser in the cycle.");
    EXPECT_NE(m_presenter.boxes[1].text.find("selected as 100%s in the cycle."), std::string::npos);
    EXPECT_EQ(m_presenter.boxes[2].text, "");
    EXPECT_EQ(m_presenter.boxes[3].text, "");
    EXPECT_EQ(m_presenter.boxes[4].text, band + "0.00 K \n It must be great than 0.00 K or less than 0.00 K.")
        << "missing elements count as 0";
}

// Messages reach the configuration, the unit systems and the presenter through
// the context: inside a scoped context its objects serve, the program's
// instances are neither used nor changed, and they serve again after it.
TEST_F(MessagesTest, ScopedContextHandsInItsOwnObjects) {
    CConfiguration configuration;
    configuration.PROGRAMTITLE = "Scoped Title";
    configuration.COMPANY = "Scoped Company";
    CUnitSystems units;
    ASSERT_TRUE(units.Parse(
        "1 1\n" + ScrambleUnitText("S", kUnitTextShift) + "\n" + ScrambleUnitText("M", kUnitTextShift) + "\n" +
        ScrambleUnitText("xyz", kUnitTextShift) + "\n" + ScrambleUnitText("1", kUnitNumberShift) + "\n" +
        ScrambleUnitText("1", kUnitNumberShift) + "\n" + ScrambleUnitText("0", kUnitNumberShift) + "\n"));
    RecordingPresenter scoped(/*install=*/false);
    {
        ScopedContext context({.unitSystems = &units, .configuration = &configuration, .presenter = &scoped});
        ShowErrorMessage(1004);
        ShowLimitMessage(6000, 2.0, 0);
    }
    ShowErrorMessage(1013);

    ASSERT_EQ(scoped.boxes.size(), 2u);
    EXPECT_EQ(scoped.boxes[0].caption, "Scoped Title");
    EXPECT_EQ(scoped.boxes[0].text, "The preferences file is corrupted. Please, contact Scoped Company.");
    EXPECT_EQ(scoped.boxes[1].text, "Pipe Thickness must be lower than 2.0 xyz.");
    ASSERT_EQ(m_presenter.boxes.size(), 1u);
    EXPECT_EQ(m_presenter.boxes[0].caption, "Calyx");
    EXPECT_EQ(m_presenter.boxes[0].text, "Error opening materials file.");
    EXPECT_EQ(theConfiguration.COMPANY, "");
}

TEST(MessagesDefaultTest, WithoutAPresenterQuestionsAnswerNo) {
    SetMessagePresenter(nullptr);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(AskQuestion(5600), kIdNo);
    ShowErrorMessage(1002);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("Error opening temporary file."), std::string::npos);
}

}  // namespace
}  // namespace framework
