// The pipes dialog's logic over the in-memory form and the three pipes of a
// real working cycle, made in the system under test so that its standard
// sizes carry that system's names, with the default catalogues made the
// program's for each test (and put back), in a folder of its own for the
// catalogue files.
#include "dialogs/compressor/pipes_logic.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "components/catalogues_startup.h"
#include "components/material.h"
#include "components/pipe.h"
#include "cycle/real_cycle.h"
#include "dialogs/compressor/dialog_test_support.h"
#include "dialogs/compressor/pipes_form.h"
#include "forms/testing/memory_form_window.h"
#include "framework/context.h"
#include "framework/messages.h"
#include "framework/named_variable.h"
#include "framework/recording_presenter.h"
#include "testing/scoped_value.h"
#include "testing/temp_folder.h"

namespace compressor {
namespace {

using namespace compressor::pipes_form;

using testing::DefaultInsulations;
using testing::DefaultMaterials;
using testing::kImperial;
using testing::kInternational;
using testing::Record;
using testing::StagedUnits;

// The sign runs against the factor: -1 raises it and 1 lowers it, so "1" stepped by kPipesUp
// becomes 1.010 and by kPipesDown 0.990.
constexpr int kPipesUp = -1;
constexpr int kPipesDown = 1;

// Takes the place of the dialogs the logic opens: every call is recorded with its arguments, and
// each answer is fixed in advance, so a test can check what the logic passed and how it goes on
// from the result.
struct FakeDialogs : PipesDialogs {
    // Cancelled, unless `fittingsOk` stores into the pipe as its Ok would.
    int Fittings(components::CPipe& pipe) override {
        // Recorded before the answer is decided, so a cancelled call is counted as well.
        fittings.push_back(pipe.GetName());
        if (!fittingsOk)
            return forms::kIdCancel;
        fittingsOk(pipe);
        return forms::kIdOk;
    }
    // Adds Brass to the program's catalogue whatever the mode, as if the engineer had entered it.
    // The logic then has a changed list to refill from, and a changed catalogue to write.
    int Materials(int mode, const std::vector<std::string>& inUse) override {
        calls.push_back({mode, inUse});
        components::theMaterialList->Add(components::CMaterial("Brass"));
        return forms::kIdOk;
    }
    // Shares the call record with Materials, so one comparison checks the order of calls across
    // both kinds. The insulation catalogue itself stays as it was.
    int Insulations(int mode, const std::vector<std::string>& inUse) override {
        calls.push_back({mode, inUse});
        return forms::kIdOk;
    }
    struct Call {
        int mode;
        std::vector<std::string> inUse;
        // Lets a whole vector of calls be compared in one EXPECT_EQ.
        bool operator==(const Call&) const = default;
    };
    // Left empty it means Cancel. When set, it writes straight into the pipe it is given, before
    // the logic hears of the Ok.
    std::function<void(components::CPipe&)> fittingsOk;
    std::vector<std::string> fittings;
    std::vector<Call> calls;
};

// Everything one test needs. Members are built from top to bottom and destroyed in reverse, so
// their order matters: the presenter comes before the context that points to it, the context
// before the cycle that reads its unit system, and the form and dialogs before the logic that is
// given both.
struct Pipes {
    explicit Pipes(int system = kInternational)
        : context({.unitSystems = const_cast<framework::CUnitSystems*>(&StagedUnits(system)),
                   .presenter = &presenter}) {
        // The constructor's body runs once all members exist. From here on the catalogues'
        // relative file names lead into this test's own folder.
        folder.Enter();
    }
    // Call it after staging values in the pipes, because the fields are filled from them here. The
    // logic is given the cycle's own pipes, so what Ok stores can be read back through Real and
    // Text.
    void Open(bool parametric = false) {
        logic.OnInitDialog(Pipe(kSuctionLine), Pipe(kDischargeLine), Pipe(kLiquidLine), parametric,
                           cycle->GetTubeSizes());
    }
    // Any line other than suction and discharge gives the liquid pipe; there is no check for a
    // line out of range.
    components::CPipe& Pipe(int line) const {
        return *(line == kSuctionLine     ? cycle->GetSuctionPipe()
                 : line == kDischargeLine ? cycle->GetDischargePipe()
                                          : cycle->GetLiquidPipe());
    }
    // The key must name a variable the pipe has, since the result is dereferenced unchecked.
    // Values are in base units whatever the system on show: a diameter of 12.7 mm reads 0.0127.
    framework::CRealVariable& Real(int line, const char* key) const { return *Pipe(line).FindRealVariable(key); }
    std::string& Text(int line, const char* key) const { return Pipe(line).FindStringVariable(key)->value; }
    int Id(int line, PipeRow row) const { return PipeControl(line, row); }
    // The engineer's choice of an entry by its text.
    void Choose(int id, const std::string& text) {
        // Tests look at enabled fields right after a choice, so form.Choose has to set off the
        // logic's reaction and not merely move the selection.
        const std::vector<std::string>& entries = form.Entries(id);
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i] == text)
                form.Choose({id, int(i)});
        // A text missing from the list chooses nothing and is caught here. The assertion ends only
        // this helper, not the test that called it.
        ASSERT_EQ(form.Text(id), text);
    }
    // Cancel, Escape or the close box, as the dialog runs it.
    void Cancel() {
        logic.OnCancel();
        form.Cancel();
    }
    // Gives the texts alone, in the order shown. A test that cares whether a box was a question
    // reads presenter.boxes instead.
    std::vector<std::string> Boxes() const {
        std::vector<std::string> texts;
        for (const auto& box : presenter.boxes)
            texts.push_back(box.text);
        return texts;
    }

    // Declared first so that it is destroyed last, after everything that may still use the folder.
    calyx::testing::TempFolder folder{"pipes"};
    framework::testing::RecordingPresenter presenter{false};
    framework::ScopedContext context;
    // Holds the default catalogue for the length of the test. A test may put another list into the
    // global after this is built, and the earlier one still comes back at the end.
    calyx::testing::ScopedValue<std::unique_ptr<components::CMaterialList>> materials{components::theMaterialList,
                                                                                      DefaultMaterials()};
    calyx::testing::ScopedValue<std::unique_ptr<components::CInsulationList>> insulations{
        components::theInsulationList, DefaultInsulations()};
    // Made in the system under test, which names its sizes.
    std::unique_ptr<cycle::CRealCycle> cycle = std::make_unique<cycle::CRealCycle>();
    forms::testing::MemoryFormWindow form{kPipesForm};
    FakeDialogs dialogs;
    // Built last, since it is given the form and the dialogs.
    PipesLogic logic{form, dialogs};
};

// The standard sizes as the cycle names them in each system; a diameter no
// size has is shown in display units with five decimals (5 mm = 0.19685 in).
TEST(PipesLogicTest, AStoredDiameterShowsItsStandardSizeOrItsNumber) {
    // One stored diameter is a standard size and the other is not. The same 0.0127 m reads "12.70
    // (1/2'')" in millimetres but only "(1/2'')" in inches, so the entries' texts depend on the
    // system while their positions do not.
    const struct {
        int system;
        const char* size;
        const char* number;
        const char* unit;
    } rows[] = {{kInternational, "12.70 (1/2'')", "5.00000", "mm"}, {kImperial, "(1/2'')", "0.19685", "in"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.system);
        Pipes pipes(row.system);
        pipes.Real(kSuctionLine, "ExtDiameter").value = 0.0127;
        pipes.Real(kDischargeLine, "ExtDiameter").value = 0.005;
        pipes.Open();
        EXPECT_EQ(pipes.form.ListIndex(pipes.Id(kSuctionLine, kDiameterRow)), 5);
        EXPECT_EQ(pipes.form.Text(pipes.Id(kSuctionLine, kDiameterRow)), row.size);
        // With no matching size nothing is selected, and the box holds the number as free text.
        EXPECT_EQ(pipes.form.ListIndex(pipes.Id(kDischargeLine, kDiameterRow)), -1);
        EXPECT_EQ(pipes.form.Text(pipes.Id(kDischargeLine, kDiameterRow)), row.number);
        // The list has the 17 standard sizes and no extra entry for a pipe's own diameter.
        EXPECT_EQ(pipes.form.Entries(pipes.Id(kLiquidLine, kDiameterRow)).size(), 17U);
        EXPECT_EQ(pipes.form.Text(PipeUnit(kLiquidLine, kDiameterRow)), row.unit);
        EXPECT_EQ(pipes.form.Text(PipeUnit(kLiquidLine, kThicknessRow)), row.unit);
    }
}

// 19.10 mm (3/4"): wall 1.07 mm = 0.0421 in (four decimals in inches).
TEST(PipesLogicTest, AChosenSizeShowsItsWallAndOkStoresItsDiameterExactly) {
    const struct {
        int system;
        const char* wall;
    } rows[] = {{kInternational, "1.070"}, {kImperial, "0.0421"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.system);
        Pipes pipes(row.system);
        pipes.Open();
        // Entry 7 is the 19.10 mm size. The selection is followed by a direct call for its wall,
        // so the thickness text is checked apart from any other reaction.
        pipes.form.Select(pipes.Id(kSuctionLine, kDiameterRow), 7);
        pipes.logic.ShowStandardThickness(kSuctionLine);
        EXPECT_EQ(pipes.form.Text(pipes.Id(kSuctionLine, kThicknessRow)), row.wall);
        // A number typed over a chosen size is stored as typed.
        pipes.form.Select(pipes.Id(kLiquidLine, kDiameterRow), 8);
        // Entry 8 was selected just before, so this shows that the typed text wins over the
        // earlier selection: 2 is stored as 2 mm = 0.002 m or 2 in = 0.0508 m.
        pipes.form.TypeForgettingShown(pipes.Id(kLiquidLine, kDiameterRow), "2");
        ASSERT_TRUE(pipes.logic.OnOk());
        // Compared exactly, because the diameter must come from the catalogue. Worked out from the
        // inch label, 3/4 in would give 0.01905 m and not 0.0191.
        EXPECT_EQ(pipes.Real(kSuctionLine, "ExtDiameter").value, 0.0191);
        // Reading the shown 0.0421 in back would give about 0.0010693 m, which this exact
        // comparison would reject.
        EXPECT_EQ(pipes.Real(kSuctionLine, "PipeThick").value, 0.00107) << "the catalogue's wall, not its text";
        EXPECT_NEAR(pipes.Real(kLiquidLine, "ExtDiameter").value, row.system == kInternational ? 0.002 : 0.0508,
                    1e-15);
    }
}

TEST(PipesLogicTest, TheExtraLabelsAndCaptionsAreSetOnOpeningAndStayAfterCancel) {
    Pipes pipes;
    pipes.Open();
    pipes.Cancel();
    // Indexed by line: suction, discharge, liquid. Each line names the same "Extra" variable
    // differently.
    const char* const labels[] = {"ExtraSH", "Desuperheat", "ExtraSC"};
    for (int line = 0; line < kPipeLines; ++line) {
        // The label belongs to the pipe's variable and not to the form, so it is the one change
        // made on opening that Cancel is expected to leave in place.
        EXPECT_EQ(pipes.Real(line, "Extra").label, labels[line]);
        EXPECT_EQ(pipes.form.Text(pipes.Id(line, kExtraCaption)), std::string(labels[line]) + ":");
        EXPECT_EQ(pipes.form.Text(PipeUnit(line, kExtraRow)), "K");
    }
    // These captions head rows shared by the three lines, so they are looked up by row alone.
    EXPECT_EQ(pipes.form.Text(PipeRowCaption(kFrictionRow)), "Friction Press. Loss. EnhF:");
    EXPECT_EQ(pipes.form.Text(PipeRowCaption(kHeatTransferModeRow)), "External Heat Transfer:");
}

TEST(PipesLogicTest, TheHeatTransferModeIsChosenByPrefixAndRulesTheAirVelocity) {
    // A stored text matches an entry that begins with it, in any case, and the first match wins.
    // "Natural" begins both entries 1 and 2 and gives 1; "natural convection (V" is long enough to
    // reach 2; "Radiation" begins none and gives -1. Only entry 0, forced convection, enables the
    // air velocity.
    const struct {
        const char* stored;
        int index;
        bool airVelocity;
    } rows[] = {{"Forced convection", 0, true},
                {"natural convection (V", 2, false},
                {"Natural", 1, false},
                {"Radiation", -1, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.stored);
        Pipes pipes;
        pipes.Text(kLiquidLine, "ExtHeatTransf") = row.stored;
        pipes.Open();
        const int list = pipes.Id(kLiquidLine, kHeatTransferModeRow);
        EXPECT_EQ(pipes.form.ListIndex(list), row.index);
        EXPECT_EQ(pipes.form.IsEnabled(pipes.Id(kLiquidLine, kAirVelocityRow)), row.airVelocity);
        ASSERT_TRUE(pipes.logic.OnOk());
        // Ok stores the full text of the chosen entry, so a shortened text is completed. One that
        // matched nothing, such as "Radiation", is replaced by an empty text and not kept.
        EXPECT_EQ(pipes.Text(kLiquidLine, "ExtHeatTransf"), row.index < 0 ? "" : kHeatTransferModes[row.index]);
    }
    // The rule must also hold while the dialog is open: changing the choice switches the velocity
    // field on and off at once.
    Pipes pipes;
    pipes.Open();
    const int list = pipes.Id(kSuctionLine, kHeatTransferModeRow);
    const int velocity = pipes.Id(kSuctionLine, kAirVelocityRow);
    pipes.form.Choose({list, 0});
    EXPECT_TRUE(pipes.form.IsEnabled(velocity));
    pipes.form.Choose({list, 1});
    EXPECT_FALSE(pipes.form.IsEnabled(velocity));
}

// An air velocity typed with forced convection and left under natural
// convection is judged with forced convection chosen again: a refusal
// leaves it chosen, with the focus on the velocity and nothing stored; one
// the velocity takes is stored as typed, natural convection still chosen.
TEST(PipesLogicTest, AnAirVelocityLeftUnderNaturalConvectionIsJudgedUnderForcedConvectionAndStored) {
    // An empty velocity is refused like a negative one; it is not taken as 0.
    const struct {
        const char* typed;
        bool taken;
    } rows[] = {{"-4", false}, {"", false}, {"4", true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << "'" << row.typed << "'");
        Pipes pipes;
        pipes.Text(kSuctionLine, "ExtHeatTransf") = kHeatTransferModes[0];
        pipes.Open();
        const int list = pipes.Id(kSuctionLine, kHeatTransferModeRow);
        const int velocity = pipes.Id(kSuctionLine, kAirVelocityRow);
        // The order matters: the velocity is typed while forced convection is chosen, and the next
        // choice disables the field with the text still in it.
        pipes.form.TypeKeepingShown(velocity, row.typed);
        pipes.form.Choose({list, 1});
        // Taken after the edits and just before Ok, so any difference later comes from Ok alone.
        const std::string before = Record(pipes.Pipe(kSuctionLine));
        EXPECT_EQ(pipes.logic.OnOk(), row.taken);
        if (row.taken) {
            // To judge the velocity, Ok has to choose forced convection for a moment. When the
            // value passes, the engineer's own choice must be back.
            EXPECT_EQ(pipes.form.ListIndex(list), 1) << "judging changed a choice";
            EXPECT_EQ(pipes.Real(kSuctionLine, "AirVelocity").value, 4.0);
            EXPECT_EQ(pipes.Text(kSuctionLine, "ExtHeatTransf"), kHeatTransferModes[1]);
            continue;
        }
        // One box only: Ok stops at the first refusal and does not go on to report others.
        ASSERT_EQ(pipes.presenter.boxes.size(), 1u);
        EXPECT_EQ(pipes.form.ListIndex(list), 0);
        EXPECT_EQ(pipes.form.focused, velocity);
        // The refused text stays in the field so that it can be corrected.
        EXPECT_EQ(pipes.form.Text(velocity), row.typed);
        EXPECT_EQ(Record(pipes.Pipe(kSuctionLine)), before);
    }
}

// The factors' limits are 0.3 and 3 (three decimals shown).
TEST(PipesLogicTest, TheFactorArrowsStepByAHundredthAndStopAtTheHardBound) {
    // A step adds or takes 0.01 and the result is then held within the limits: 2.995 up would be
    // 3.005 and becomes 3.000, and 5 down would be 4.99 and becomes 3.000 too. A comma counts as
    // the decimal point. Text that is not a number as a whole, "1.5x" included, ends at the lower
    // limit, 0.300.
    const struct {
        const char* text;
        int delta;
        const char* stepped;
    } rows[] = {{"1", kPipesUp, "1.010"},     {"1", kPipesDown, "0.990"},     {"3", kPipesUp, "3.000"},
                {"0.3", kPipesDown, "0.300"}, {"2.995", kPipesUp, "3.000"},   {"5", kPipesDown, "3.000"},
                {"abc", kPipesUp, "0.300"},   {"0.305", kPipesDown, "0.300"}, {"1,5", kPipesUp, "1.510"},
                {"1.5x", kPipesUp, "0.300"}};
    Pipes pipes;
    pipes.Open();
    const int friction = pipes.Id(kSuctionLine, kFrictionRow);
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.text << " by " << row.delta);
        pipes.form.TypeForgettingShown(friction, row.text);
        pipes.logic.StepFactor(pipes.Id(kSuctionLine, kFrictionArrows), row.delta);
        EXPECT_EQ(pipes.form.Text(friction), row.stepped);
    }
    // The text written is the number stored.
    pipes.form.TypeForgettingShown(friction, "1");
    // Adding 0.01 seven times in binary can drift in the last digits. The exact 1.07 expected
    // after Ok holds only if what is stored is the number the text shows.
    for (int i = 0; i < 7; ++i)
        pipes.logic.StepFactor(pipes.Id(kSuctionLine, kFrictionArrows), kPipesUp);
    ASSERT_EQ(pipes.form.Text(friction), "1.070");
    ASSERT_TRUE(pipes.logic.OnOk());
    EXPECT_EQ(pipes.Real(kSuctionLine, "FricPressLoss").value, 1.07);
    // Each pair of arrows works on the factor of its own line and row: the discharge heat factor
    // moves from 1 to 1.010 while the suction line's stays at 1.000.
    const int edit = pipes.Id(kDischargeLine, kHeatFactorRow);
    pipes.logic.StepFactor(pipes.Id(kDischargeLine, kHeatFactorArrows), kPipesUp);
    EXPECT_EQ(pipes.form.Text(edit), "1.010");
    EXPECT_EQ(pipes.form.Text(pipes.Id(kSuctionLine, kHeatFactorRow)), "1.000");
    // Arrows beside a disabled field must leave its text alone. A locked heat factor relies on
    // this, as its arrows remain enabled in a parametric study.
    pipes.form.SetEnabled(edit, false);
    pipes.logic.StepFactor(pipes.Id(kDischargeLine, kHeatFactorArrows), kPipesUp);
    EXPECT_EQ(pipes.form.Text(edit), "1.010");
}

TEST(PipesLogicTest, LeavingTheDiameterCompletesItsNumberOrTakesTheFirstSize) {
    // A missing digit on either side of the point is filled with 0, so "." becomes "0.0", while a
    // whole number like "12" is left alone. Only an empty box falls back to the first standard
    // size.
    const struct {
        const char* left;
        const char* shown;
    } rows[] = {{".5", "0.5"}, {"5.", "5.0"}, {".", "0.0"}, {"12", "12"}, {"", "3.18 (1/8'')"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.left);
        Pipes pipes;
        pipes.Open();
        const int list = pipes.Id(kDischargeLine, kDiameterRow);
        pipes.form.TypeForgettingShown(list, row.left);
        pipes.logic.NormaliseDiameterText(kDischargeLine);
        EXPECT_EQ(pipes.form.Text(list), row.shown);
        // Tests for the empty text, the one case that ends with an entry selected. Completed
        // numbers stay free text with index -1.
        EXPECT_EQ(pipes.form.ListIndex(list), *row.left == '\0' ? 0 : -1);
    }
}

// Half of a 10 mm diameter is 5 mm: a wall of 5 mm is refused, 4.999 mm
// passes; an empty diameter counts as 0.
TEST(PipesLogicTest, AWallOfHalfTheDiameterIsRefusedWithItsMessage) {
    // A null message means that Ok goes through. The wall must be strictly below half the
    // diameter, so 5 under 10 is refused. In the last row the empty diameter is refused as a
    // number before any wall is compared, which is why the focus goes to the diameter.
    const struct {
        const char* diameter;
        const char* wall;
        const char* message;
        bool focusOnDiameter = false;
    } rows[] = {{"10", "5", "Pipe Thickness must be lower than 5.000 mm."},
                {"10", "4.999", nullptr},
                // An emptied diameter is no 0.
                {"", "0.001", "\"\" is not a number this box takes.", true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.diameter << " " << row.wall);
        Pipes pipes;
        pipes.Open();
        pipes.form.TypeKeepingShown(pipes.Id(kLiquidLine, kDiameterRow), row.diameter);
        pipes.form.TypeForgettingShown(pipes.Id(kLiquidLine, kThicknessRow), row.wall);
        // The suction pipe is recorded although the fault lies in the liquid line: a refusal
        // anywhere must keep Ok from storing any part of the other lines.
        const std::string before = Record(pipes.Pipe(kSuctionLine));
        EXPECT_EQ(pipes.logic.OnOk(), row.message == nullptr);
        if (row.message == nullptr)
            continue;
        EXPECT_EQ(pipes.Boxes(), std::vector<std::string>{row.message});
        EXPECT_EQ(pipes.form.focused, pipes.Id(kLiquidLine, row.focusOnDiameter ? kDiameterRow : kThicknessRow));
        EXPECT_EQ(Record(pipes.Pipe(kSuctionLine)), before);
    }
}

// The outer diameter is judged at Ok as its variable is: within its range of
// 0 to 1 m and above 0 (a pipe needs a bore), each refusal with the range's
// message naming the diameter, the field focused, nothing stored. Messages
// as the limit checks word them: label, "must be greater/lower than", the
// limit in the kind's decimals and the unit.
TEST(PipesLogicTest, ADiameterBeyondItsRangeIsRefusedWithItsLimitMessage) {
    // The upper limit itself is allowed and the lower one is not: 1000 mm is stored as 1 m,
    // 1000.001 is refused, and so is 0. "-3" never reaches the limits, since the box does not take
    // it as a number. 155.575 is stored as typed, without being moved to a standard size.
    const struct {
        const char* diameter;
        const char* message;  // none: Ok stores the diameter
        double stored = 0.0;
    } rows[] = {{"2000", "External Diameter must be lower than 1000.000 mm."},
                {"1000.001", "External Diameter must be lower than 1000.000 mm."},
                {"0", "External Diameter must be greater than 0.000 mm."},
                {"-3", "\"-3\" is not a number this box takes."},
                {"1000", nullptr, 1.0},
                {"155.575", nullptr, 0.155575}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.diameter);
        Pipes pipes;
        pipes.Open();
        pipes.form.TypeKeepingShown(pipes.Id(kDischargeLine, kDiameterRow), row.diameter);
        const std::string before = Record(pipes.Pipe(kDischargeLine));
        EXPECT_EQ(pipes.logic.OnOk(), row.message == nullptr);
        if (row.message == nullptr) {
            EXPECT_TRUE(pipes.Boxes().empty());
            // Allows for the last-digit rounding of the change from millimetres to metres.
            EXPECT_DOUBLE_EQ(pipes.Real(kDischargeLine, "ExtDiameter").value, row.stored);
            continue;
        }
        EXPECT_EQ(pipes.Boxes(), std::vector<std::string>{row.message});
        EXPECT_EQ(pipes.form.focused, pipes.Id(kDischargeLine, kDiameterRow));
        EXPECT_EQ(Record(pipes.Pipe(kDischargeLine)), before);
    }
}

// No line of a cycle is 10 km long: a longer one in any of the three lines
// is refused at Ok with the length's message, the limit in the field's unit
// (10 km = 32808.399 ft), the field focused, nothing stored; 10 km itself
// is kept.
TEST(PipesLogicTest, ALineLongerThanTenKilometresIsRefusedWithItsMessage) {
    // In the imperial row 32809 ft is about 10000.18 m, just over the limit, so the check has to
    // convert before comparing. The last row lies exactly on the limit and is taken.
    const struct {
        int system;
        int line;
        const char* typed;
        const char* message;  // none: Ok stores the length
    } rows[] = {
        {kInternational, kSuctionLine, "1000000", "Length must be lower than 10000.000 m."},
        {kInternational, kDischargeLine, "10000.001", "Length must be lower than 10000.000 m."},
        {kImperial, kLiquidLine, "32809", "Length must be lower than 32808.399 ft."},
        {kInternational, kLiquidLine, "10000", nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.line << " " << row.typed);
        Pipes pipes(row.system);
        pipes.Open();
        pipes.form.TypeForgettingShown(pipes.Id(row.line, kLengthRow), row.typed);
        const std::string before = Record(pipes.Pipe(row.line));
        EXPECT_EQ(pipes.logic.OnOk(), row.message == nullptr);
        if (row.message == nullptr) {
            EXPECT_EQ(pipes.Real(row.line, "Length").value, 10000.0);
            continue;
        }
        EXPECT_EQ(pipes.Boxes(), std::vector<std::string>{row.message});
        EXPECT_EQ(pipes.form.focused, pipes.Id(row.line, kLengthRow));
        EXPECT_EQ(Record(pipes.Pipe(row.line)), before);
    }
}

TEST(PipesLogicTest, OkAsksTheSoftLimitsInTheirOrderAndNoKeepsEverything) {
    Pipes pipes;
    // The soft maximum is in metres. The lengths of 20 and 30 typed below exceed it but stay far
    // under the hard limit of 10 km, so they raise questions and not refusals.
    testing::SetSoftMaximum(pipes.Pipe(kLiquidLine), "Length", 10.0);
    testing::SetSoftMaximum(pipes.Pipe(kDischargeLine), "Length", 10.0);
    pipes.Open();
    // The liquid length is typed first on purpose: the discharge line is still asked about first,
    // so the order is that of the lines and not of the typing.
    pipes.form.TypeForgettingShown(pipes.Id(kLiquidLine, kLengthRow), "20");
    pipes.form.TypeForgettingShown(pipes.Id(kDischargeLine, kLengthRow), "30");
    // Answering No at the first question ends Ok at once, with the focus on the field asked about
    // and nothing stored.
    pipes.presenter.answer = framework::kIdNo;
    const std::string before = Record(pipes.Pipe(kDischargeLine));
    EXPECT_FALSE(pipes.logic.OnOk());
    EXPECT_EQ(pipes.form.focused, pipes.Id(kDischargeLine, kLengthRow));
    EXPECT_EQ(Record(pipes.Pipe(kDischargeLine)), before);

    pipes.presenter.answer = framework::kIdYes;
    // Drops the question from the first attempt, so the two counted below belong to the second Ok.
    // An earlier No is not remembered; both questions are asked afresh.
    pipes.presenter.boxes.clear();
    ASSERT_TRUE(pipes.logic.OnOk());
    ASSERT_EQ(pipes.presenter.boxes.size(), 2U);
    EXPECT_TRUE(pipes.presenter.boxes[0].question && pipes.presenter.boxes[1].question);
    EXPECT_EQ(pipes.Real(kLiquidLine, "Length").value, 20.0);
}

TEST(PipesLogicTest, AHardLimitStopsOkBeforeAnyThicknessCheck) {
    Pipes pipes;
    pipes.Open();
    // Both entries are wrong, a factor of 4 over its limit of 3 and a wall of 50 mm, yet one box
    // is expected. The limits of all lines are checked before any wall is compared with its
    // diameter.
    pipes.form.TypeForgettingShown(pipes.Id(kDischargeLine, kFrictionRow), "4");
    pipes.form.TypeForgettingShown(pipes.Id(kLiquidLine, kThicknessRow), "50");
    EXPECT_FALSE(pipes.logic.OnOk());
    ASSERT_EQ(pipes.presenter.boxes.size(), 1U);
    EXPECT_EQ(pipes.form.focused, pipes.Id(kDischargeLine, kFrictionRow));
    EXPECT_EQ(pipes.Real(kDischargeLine, "FricPressLoss").value, 1.0);
}

TEST(PipesLogicTest, VariedVariablesLockTheirControlsOnlyInParametricStudies) {
    for (const bool parametric : {false, true}) {
        SCOPED_TRACE(parametric);
        Pipes pipes;
        // With "none" the insulation thickness would be disabled in any case, and the test could
        // not tell a lock from that. A real insulation leaves the lock as the only possible cause.
        pipes.Text(kSuctionLine, "Insulation") = "Armaflex";
        pipes.Real(kSuctionLine, "ExtDiameter").varied = true;
        pipes.Real(kSuctionLine, "InsulationThickness").varied = true;
        pipes.Real(kLiquidLine, "FricPressLoss").varied = true;
        pipes.Real(kLiquidLine, "HeatTransfer").varied = true;
        pipes.Open(parametric);
        // A varied insulation thickness locks the choice of insulation along with the thickness,
        // and a varied friction factor locks its arrows along with its field.
        const std::vector<int> locked = {pipes.Id(kSuctionLine, kDiameterRow),
                                         pipes.Id(kSuctionLine, kInsulationRow),
                                         pipes.Id(kSuctionLine, kInsulationThicknessRow),
                                         pipes.Id(kLiquidLine, kFrictionRow),
                                         pipes.Id(kLiquidLine, kFrictionArrows),
                                         pipes.Id(kLiquidLine, kHeatFactorRow)};
        // EnabledOf gives those of the listed controls that are enabled: none in a parametric
        // study and all of them otherwise, where the varied marks have no effect.
        EXPECT_EQ(pipes.form.EnabledOf(locked), parametric ? std::vector<int>{} : locked);
        // The heat-transfer arrows stay, and do nothing.
        EXPECT_TRUE(pipes.form.IsEnabled(pipes.Id(kLiquidLine, kHeatFactorArrows)));
        // The same row of a line that has nothing varied stays open to editing.
        EXPECT_TRUE(pipes.form.IsEnabled(pipes.Id(kDischargeLine, kDiameterRow)));
    }
}

TEST(PipesLogicTest, TheFittingsButtonOpensTheFittingsOfItsLine) {
    Pipes pipes;
    pipes.Open();
    // Opened in the reverse of the lines' order, so the names recorded must follow the button
    // pressed and not a fixed sequence.
    pipes.logic.OnFittings(kLiquidLine);
    pipes.logic.OnFittings(kSuctionLine);
    EXPECT_EQ(pipes.dialogs.fittings, (std::vector<std::string>{"Liquid", "Suction"}));
}

// Materials and insulations from the catalogues, in name order: Aluminium,
// Copper, Stainless Steel, Steel; Armaflex, Default, none.
TEST(PipesLogicTest, MaterialsAndInsulationsAreChosenByPrefixOrElseTheFirst) {
    Pipes pipes;
    // "Brass" is not in the catalogue and falls back to the first entry, Aluminium. "st" begins
    // Stainless Steel, which sorts before Steel, while "steel" begins only Steel. Among the
    // insulations "NONE" finds "none" whatever its case, and the unknown "Wool" falls back to
    // Armaflex.
    pipes.Text(kSuctionLine, "Material") = "Brass";
    pipes.Text(kDischargeLine, "Material") = "st";
    pipes.Text(kLiquidLine, "Material") = "steel";
    pipes.Text(kSuctionLine, "Insulation") = "NONE";
    pipes.Text(kDischargeLine, "Insulation") = "Armaflex";
    pipes.Text(kLiquidLine, "Insulation") = "Wool";
    pipes.Open();
    // Collects the texts one row shows, in the order suction, discharge, liquid.
    const auto shown = [&](PipeRow row) {
        std::vector<std::string> texts;
        for (int line = 0; line < kPipeLines; ++line)
            texts.push_back(pipes.form.Text(pipes.Id(line, row)));
        return texts;
    };
    EXPECT_EQ(shown(kMaterialRow), (std::vector<std::string>{"Aluminium", "Stainless Steel", "Steel"}));
    EXPECT_EQ(shown(kInsulationRow), (std::vector<std::string>{"none", "Armaflex", "Armaflex"}));
    // The suction line has "none", so its thickness is disabled and only the discharge line's id
    // comes back.
    EXPECT_EQ(pipes.form.EnabledOf({pipes.Id(kSuctionLine, kInsulationThicknessRow),
                                    pipes.Id(kDischargeLine, kInsulationThicknessRow)}),
              std::vector<int>{pipes.Id(kDischargeLine, kInsulationThicknessRow)});

    pipes.Choose(pipes.Id(kSuctionLine, kInsulationRow), "Default");
    EXPECT_TRUE(pipes.form.IsEnabled(pipes.Id(kSuctionLine, kInsulationThicknessRow)));

    // Ok stores the names shown with the catalogue's properties.
    ASSERT_TRUE(pipes.logic.OnOk());
    const components::CMaterial& aluminium = *components::theMaterialList->Find("Aluminium");
    // The pipe came in with "Brass". Ok writes the fallback entry that was shown, with its
    // conductivity and roughness, so name and properties always belong together.
    EXPECT_EQ(pipes.Text(kSuctionLine, "Material"), "Aluminium");
    EXPECT_DOUBLE_EQ(pipes.Real(kSuctionLine, "ThermalConductivity").value,
                     aluminium.FindRealVariable("ThermalConductivity")->value);
    EXPECT_DOUBLE_EQ(pipes.Real(kSuctionLine, "SupRugosity").value,
                     aluminium.FindRealVariable("SupRugosity")->value);
    EXPECT_EQ(pipes.Text(kLiquidLine, "Insulation"), "Armaflex");
    EXPECT_DOUBLE_EQ(
        pipes.Real(kLiquidLine, "InsThermalConductivity").value,
        components::theInsulationList->Find("Armaflex")->FindRealVariable("ThermalConductivity")->value);
}

// Only the exact name "none" means no insulation.
TEST(PipesLogicTest, AnInsulationNamedNoneInOtherCaseKeepsItsThickness) {
    Pipes pipes;
    // Put in place after the fixture, which will restore the global, and before Open, which fills
    // the lists from it.
    components::theInsulationList = std::make_unique<components::CInsulationList>("Insulations List");
    components::theInsulationList->Add(components::CInsulation("None"));
    pipes.Text(kLiquidLine, "Insulation") = "none";
    pipes.Open();
    // Finding the entry ignores case, so the stored "none" selects "None". The rule that disables
    // the thickness compares exactly, so the field stays enabled.
    EXPECT_EQ(pipes.form.Text(pipes.Id(kLiquidLine, kInsulationRow)), "None");
    EXPECT_TRUE(pipes.form.IsEnabled(pipes.Id(kLiquidLine, kInsulationThicknessRow)));
}

// An insulation thickness typed under an insulation and left under "none"
// is judged with that insulation chosen again: a refusal leaves it chosen,
// with the focus on the thickness and nothing stored; a thickness taken is
// stored as typed, "none" still chosen. Insulation thicknesses exclude 0.
TEST(PipesLogicTest, AThicknessLeftUnderNoInsulationIsJudgedUnderTheInsulationItWasTypedUnder) {
    // 0 is refused because the range excludes it; 25 mm is taken and stored as 0.025 m.
    const struct {
        const char* typed;
        bool taken;
    } rows[] = {{"0", false}, {"25", true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed);
        Pipes pipes;
        pipes.Text(kDischargeLine, "Insulation") = "none";
        pipes.Open();
        const int list = pipes.Id(kDischargeLine, kInsulationRow);
        const int thickness = pipes.Id(kDischargeLine, kInsulationThicknessRow);
        // Two insulations are chosen in turn so that the logic has to remember the right one. The
        // thickness is typed under Armaflex, and Default must not be the one chosen again.
        pipes.Choose(list, "Default");
        pipes.Choose(list, "Armaflex");
        pipes.form.TypeKeepingShown(thickness, row.typed);
        pipes.Choose(list, "none");
        EXPECT_FALSE(pipes.form.IsEnabled(thickness));
        const std::string before = Record(pipes.Pipe(kDischargeLine));
        EXPECT_EQ(pipes.logic.OnOk(), row.taken);
        if (row.taken) {
            EXPECT_EQ(pipes.form.Text(list), "none") << "judging changed a choice";
            EXPECT_DOUBLE_EQ(pipes.Real(kDischargeLine, "InsulationThickness").value, 0.025);
            EXPECT_EQ(pipes.Text(kDischargeLine, "Insulation"), "none");
            continue;
        }
        ASSERT_EQ(pipes.presenter.boxes.size(), 1u);
        // After a refusal Armaflex takes the place of "none", which enables the thickness again so
        // that it can hold the focus and be corrected.
        EXPECT_EQ(pipes.form.Text(list), "Armaflex");
        EXPECT_TRUE(pipes.form.IsEnabled(thickness));
        EXPECT_EQ(pipes.form.focused, thickness);
        EXPECT_EQ(Record(pipes.Pipe(kDischargeLine)), before);
    }
}

TEST(PipesLogicTest, EmptyCataloguesStoreTheNameAndKeepTheProperties) {
    Pipes pipes;
    components::theMaterialList = std::make_unique<components::CMaterialList>("Materials List");
    components::theInsulationList = std::make_unique<components::CInsulationList>("Insulations List");
    // Staged values that no catalogue supplies here, so finding them unchanged after Ok shows that
    // the properties were not overwritten or zeroed.
    pipes.Real(kDischargeLine, "ThermalConductivity").value = 110.0;
    pipes.Real(kDischargeLine, "InsThermalConductivity").value = 0.04;
    pipes.Open();
    EXPECT_EQ(pipes.form.ListIndex(pipes.Id(kDischargeLine, kMaterialRow)), -1);
    ASSERT_TRUE(pipes.logic.OnOk());
    // With nothing to choose, the name shown is empty and is stored so. The properties have no
    // entry to be copied from and keep their values.
    EXPECT_EQ(pipes.Text(kDischargeLine, "Material"), "");
    EXPECT_EQ(pipes.Real(kDischargeLine, "ThermalConductivity").value, 110.0);
    EXPECT_EQ(pipes.Real(kDischargeLine, "InsThermalConductivity").value, 0.04);
}

TEST(PipesLogicTest, ACatalogueButtonPassesTheNamesInUseAndRefillsTheListsKeepingTheirTexts) {
    Pipes pipes;
    pipes.Text(kDischargeLine, "Material") = "Steel";
    pipes.Open();
    // The two buttons differ in list and in mode: adding a material passes mode 1 and modifying an
    // insulation passes mode 2.
    pipes.logic.OnCatalogue(kAddMaterialButton);
    pipes.logic.OnCatalogue(kModifyInsulationButton);
    using Call = FakeDialogs::Call;
    // One name for each line, in line order and with repeats kept: Copper appears twice because
    // two lines use it.
    EXPECT_EQ(pipes.dialogs.calls,
              (std::vector<Call>{{1, {"Copper", "Steel", "Copper"}}, {2, {"none", "none", "none"}}}));
    for (int line = 0; line < kPipeLines; ++line)
        EXPECT_EQ(pipes.form.Entries(pipes.Id(line, kMaterialRow)),
                  (std::vector<std::string>{"Aluminium", "Brass", "Copper", "Stainless Steel", "Steel"}));
    // Brass sorts in second place and moves the entries after it down by one: Steel goes from
    // index 3 to 4 and Copper from 1 to 2. Keeping the index and not the text would now show
    // Stainless Steel and Brass.
    EXPECT_EQ(pipes.form.Text(pipes.Id(kDischargeLine, kMaterialRow)), "Steel");
    EXPECT_EQ(pipes.form.Text(pipes.Id(kLiquidLine, kMaterialRow)), "Copper");
}

// Cancel leaves every pipe as the dialog found it, also what a fittings
// dialog's Ok stored into one (its count, flag and loss).
TEST(PipesLogicTest, CancelPutsThePipesBackAndWritesBothCatalogues) {
    Pipes pipes;
    // Recorded before the dialog opens, so that changes made by the opening itself would also show
    // after Cancel.
    std::vector<std::string> before;
    for (int line = 0; line < kPipeLines; ++line)
        before.push_back(Record(pipes.Pipe(line)));
    // Writes into the pipe at once, as a nested dialog's Ok does, without passing through the
    // logic's own Ok. Cancel therefore needs a copy of the pipes from the start and cannot rely on
    // nothing having been stored.
    pipes.dialogs.fittingsOk = [](components::CPipe& pipe) {
        pipe.FindIntegerVariable("Angle")->SetValue(4);
        pipe.FindIntegerVariable("UseAngle")->SetValue(1);
        pipe.ComputeFittingsLoss();
    };
    pipes.Open();
    pipes.logic.OnCatalogue(kAddMaterialButton);
    pipes.Choose(pipes.Id(kSuctionLine, kMaterialRow), "Brass");
    pipes.form.TypeKeepingShown(pipes.Id(kLiquidLine, kLengthRow), "12");
    pipes.logic.OnFittings(kLiquidLine);
    // Makes sure that the nested Ok really changed the pipe; otherwise the comparison after Cancel
    // would prove nothing.
    ASSERT_NE(Record(pipes.Pipe(kLiquidLine)), before[kLiquidLine]);
    pipes.Cancel();
    for (int line = 0; line < kPipeLines; ++line)
        EXPECT_EQ(Record(pipes.Pipe(line)), before[std::size_t(line)]) << line;
    // Read from the file into fresh lists, so the result depends on what Cancel wrote and not on
    // the catalogues in memory. A return of 0 means that the load succeeded.
    components::CMaterialList materials("Materials List");
    ASSERT_EQ(materials.LoadFromFile(components::kMaterialsFileName), 0);
    // Cancel undoes the pipes but not the catalogues: a material added while the dialog was open
    // is kept and saved.
    EXPECT_NE(materials.Find("Brass"), nullptr);
    components::CInsulationList insulations("Insulations List");
    ASSERT_EQ(insulations.LoadFromFile(components::kInsulationsFileName), 0);
    EXPECT_EQ(insulations.GetCount(), components::theInsulationList->GetCount());
    EXPECT_TRUE(pipes.presenter.boxes.empty());
}

TEST(PipesLogicTest, ACatalogueFileThatCannotBeWrittenIsReported) {
    Pipes pipes;
    // A folder bearing the file's name makes opening it for writing fail with EISDIR. It is
    // created after the fixture has entered its own folder, so it lands there.
    std::filesystem::create_directory(components::kInsulationsFileName);
    pipes.Open();
    // A failed save is reported but does not hold the dialog open: Ok still succeeds.
    EXPECT_TRUE(pipes.logic.OnOk());
    pipes.Cancel();
    // The file by its full path and the system's reason under the text.
    const std::string failed = "Error Saving File.\n" +
                               (std::filesystem::current_path() / components::kInsulationsFileName).string() +
                               ": " + std::generic_category().message(EISDIR);
    // The same message twice, once from Ok and once from Cancel, as both write the catalogues.
    EXPECT_EQ(pipes.Boxes(), std::vector<std::string>(2, failed));
    // The failure of one catalogue does not keep the other from being written.
    EXPECT_TRUE(std::filesystem::is_regular_file(components::kMaterialsFileName));
}

}  // namespace
}  // namespace compressor
