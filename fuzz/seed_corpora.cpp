// Writes the seed corpora of the fuzz targets of the component files, the
// lists, the study documents, the settings files, the execution log and the
// fluid folder's files, each file made by the program's own writer (the
// solver's, for the log; the build's, for the fluid files, copied from the
// staged data folder; the oldest layouts, which the program no longer
// writes, by the tests' builders):
//   calyx_fuzz_seeds <corpus folder> <project folder>
// Existing seeds of the same names are replaced; others are left alone.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "auxiliary/kestrel/failed_cases.h"
#include "auxiliary/kestrel/testing/applied_inputs.h"
#include "auxiliary/shared/execution_log.h"
#include "components/capillary_tube.h"
#include "components/coil_pattern.h"
#include "components/compressor.h"
#include "components/correlations_table.h"
#include "components/four_way_valve.h"
#include "components/heat_exchanger.h"
#include "components/legacy_files_test_support.h"
#include "components/liquid_suction_exchanger.h"
#include "components/material.h"
#include "components/pipe.h"
#include "components/rating_conditions.h"
#include "components/secondary_fluid.h"
#include "components/short_tube.h"
#include "cycle/real_cycle.h"
#include "framework/result_table.h"
#include "framework/results_set.h"
#include "framework/results_test_support.h"
#include "framework/settings_files.h"
#include "fuzz/dialog_seeds.h"
#include "platform/archive.h"
#include "studies/stand_alone_corvex.h"
#include "studies/theoretical_cycle.h"

namespace {

namespace fs = std::filesystem;
namespace seeds = fuzz::seeds;

// Root of every seed written here. main sets it from its first argument before it calls any of the
// writers, since write() builds each path from it.
fs::path g_corpus;

// Puts one seed at <corpus>/<target>/<name>, creating the target's folder on first use. Truncation
// replaces a longer seed of the same name whole, and binary mode keeps newline bytes inside a
// record from being translated.
void write(const char* target, const char* name, const std::string& bytes) {
    const fs::path folder = g_corpus / target;
    fs::create_directories(folder);
    std::ofstream(folder / name, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Returns the file byte for byte, zero bytes included. A path that cannot be opened gives an empty
// string rather than an error, so a caller that must tell the two apart checks the path first, as
// fluidFiles does.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string saved(const framework::CComponent& c) {
    platform::ArchiveWriter writer;
    c.SaveToArchive(writer);
    return writer.take();
}

// Returns the bare list record. The targets that read several kinds of list get a leading selector
// byte, which the callers put in front themselves.
template <typename List>
std::string serialized(const List& list) {
    platform::ArchiveWriter writer;
    list.Serialize(writer);
    return writer.take();
}

// Values away from the defaults, the first parametric variable varied over
// two cases.
void edit(framework::CComponent& c) {
    // Only the first parametric variable met gets case values; this flag stops the later ones.
    bool varied = false;
    for (auto* v : c.realVariables) {
        // The added 0.25 moves a default of zero too, which scaling alone would leave in place. A
        // value of 2.0 becomes 3.25, and if that variable is the one varied, its cases are 3.25
        // and 4.25, because they are taken after the change.
        v->value = v->value * 1.5 + 0.25;
        if (v->parametric && !varied) {
            v->varied = true;
            v->caseValues = {v->value, v->value + 1.0};
            varied = true;
        }
    }
    for (auto* v : c.integerVariables)
        v->value += 1;
}

// Kind must derive from CComponent and be constructible from a name alone. The name goes into the
// saved record; it is not the seed's file name.
template <typename Kind>
std::string editedKind(const char* name) {
    Kind c(name);
    edit(c);
    return saved(c);
}

void componentFiles() {
    // The position in this array becomes the seed's first byte, from 0 for the pipe to 9 for the
    // insulation. Moving or inserting an entry changes the byte in front of every later record, so
    // new kinds belong at the end, in step with `names`.
    const std::string kinds[] = {
        editedKind<components::CPipe>("Suction"),
        editedKind<components::CCapillaryTube>("Capillary"),
        editedKind<components::CShortTube>("Short"),
        editedKind<components::CFourWayValve>("4waysvalve"),
        editedKind<components::CLiquidSuctionExchanger>("LiquidSuction"),
        editedKind<components::CSecondaryFluid>("Water"),
        editedKind<components::CRatingConditions>("ARI HT"),
        editedKind<components::CCoilPattern>("A"),
        editedKind<components::CMaterial>("Copper"),
        editedKind<components::CInsulation>("Foam"),
    };
    const char* names[] = {"pipe",           "capillary_tube",  "short_tube",        "four_way_valve",
                           "liquid_suction", "secondary_fluid", "rating_conditions", "coil_pattern",
                           "material",       "insulation"};
    // The loop runs over the length of `kinds`, so `names` needs at least as many entries, in the
    // same order.
    for (std::size_t i = 0; i < std::size(kinds); ++i)
        write("component_file", names[i], std::string(1, static_cast<char>(i)) + kinds[i]);
}

// Fills the same lists whatever the mode, so the seeds of modes 0 to 3 differ in the selected mode
// and not in the data that goes with it.
void setMode(components::CCompressor& c, int mode) {
    c.FindIntegerVariable("CETipoCompresor")->value = mode;
    c.CompPressureRatio1->values = {1.5, 3.0, 6.0};
    c.CompPressureRatio2->values = {0.72, 0.68, 0.6};
    c.VolumetricPoly->values = {0.95, -0.02};
    c.CompressorARI->values = {1200, 15.5, -8.25, 0.1, 0.05, -0.02, 0.001, 0, 0, 0.0005};
}

void compressorFiles() {
    write("compressor_file", "new", saved(components::CCompressor("New")));
    for (int mode = 0; mode <= 3; ++mode) {
        components::CCompressor c("Scroll");
        setMode(c, mode);
        write("compressor_file", ("mode_" + std::to_string(mode)).c_str(), saved(c));
    }
    // One builder makes both old seeds: the first is taken from its initial state, so it has to be
    // written before the assignments below change the object.
    components::testing::OldCompressorFile old;
    write("compressor_file", "old_constant", old.Bytes());
    old.efficiencyMode = 4;
    old.compressorCorrelation = 4;
    old.volumetricCorrelation = 1;
    old.compressorMap = {1000, 10, -5, 0.1, 0.05, -0.02, 0.001, 0, 0, 0.0005};
    // The count has to agree with the entries filled in below: three ratios (2, 4, 6) and three
    // efficiencies (90, 80, 70), paired by index.
    old.volumetricPointCount = 3;
    old.volumetricRatios[0] = 2;
    old.volumetricRatios[1] = 4;
    old.volumetricRatios[2] = 6;
    old.volumetricEfficiencies[0] = 90;
    old.volumetricEfficiencies[1] = 80;
    old.volumetricEfficiencies[2] = 70;
    write("compressor_file", "old_detailed", old.Bytes());
}

void exchangerFiles() {
    write("exchanger_file", "new", saved(components::CHeatExchanger("New")));
    components::CHeatExchanger coil("Coil");
    coil.ChangeExchangerType(1);
    edit(coil);
    // edit() reaches only the real and integer variables, so the lists are filled by hand. The two
    // point lists hold three values each.
    coil.TAHeatFluxPoints->values = {1000, 5000, 20000};
    coil.TUAHeatFluxPoints->values = {400, 650.5, 900};
    coil.TAConstantDegree->values = {2200};
    write("exchanger_file", "coil", saved(coil));
    // A record of version 3.01 ends after the component record.
    platform::ArchiveWriter older;
    // The qualified call goes straight to the base class's version, leaving out whatever
    // CHeatExchanger itself adds to the record.
    coil.framework::CComponent::SaveToArchive(older);
    std::string record = older.take();
    // Offset of the version text: one byte, the name, then one more byte. For "Coil" that is 1 + 4
    // + 1 = 6. The four characters there are overwritten with four others, so the record keeps its
    // length and nothing behind them shifts; a version text of another length would break this.
    const std::size_t version = 1 + coil.GetName().size() + 1;
    record.replace(version, 4, "3.01");
    write("exchanger_file", "version_3_01", record);
    components::testing::OldExchangerFile old;
    write("exchanger_file", "old_coil", old.Bytes());
    old.fields = {{3, 2},     {14, std::string("U.vs.Heat Flux")},
                  {23, 1},    {32, 3},
                  {34, 22},   {91, std::string("Wavy")},
                  {111, 1},   {116, 1},
                  {121, 3.0}, {134, 1.5},
                  {140, 1}};
    // Gives all twenty curve points distinct values, so a mixed-up index or column would show: k =
    // 3 gives 103, 203 and 1.5.
    for (int k = 0; k < 20; ++k)
        old.curve[k] = {100.0 + k, 200.0 + k, 0.5 * k};
    write("exchanger_file", "old_plate", old.Bytes());
}

void catalogueFiles() {
    components::CMaterialList materials("Materials List");
    for (const char* name : {"Copper", "Aluminium"}) {
        components::CMaterial m(name);
        m.FindStringVariable("MaterialName")->value = name;
        materials.Add(m);
    }
    // The selector byte is 0 for materials, 1 for insulations and 2 for rating conditions. The
    // zero is built as a one-character string because a literal "\0" would convert to an empty
    // string and add no byte.
    write("catalogue_file", "materials", std::string(1, '\0') + serialized(materials));
    components::CInsulationList insulations("Insulations List");
    components::CInsulation foam("Foam");
    foam.FindStringVariable("InsulationName")->value = "Foam";
    insulations.Add(foam);
    write("catalogue_file", "insulations", std::string(1, '\1') + serialized(insulations));
    std::unique_ptr<components::CRatingConditionsList> conditions;
    // The list comes from the components' own builder, so this seed follows any change to the
    // conditions it creates.
    components::BuildRatingConditionsList(conditions);
    write("catalogue_file", "rating_conditions", std::string(1, '\2') + serialized(*conditions));
}

void editCycle(cycle::CRealCycle& cycle) {
    // Both exchangers and the compressor join the cycle's lists before the SetCurrent calls below
    // select them by name, so each selected name is already there to be found.
    for (const auto& [name, type] : {std::pair{"Cond A", 0}, std::pair{"Evap A", 1}}) {
        components::CHeatExchanger hx(name);
        hx.FindIntegerVariable("Type")->SetValue(type);
        hx.TAMassFlowPoints->values = {0.1, 0.2};
        cycle.GetExchangers()->AddCopy(hx);
    }
    components::CCompressor compressor("Comp A");
    setMode(compressor, 0);
    cycle.GetCompressors()->AddCopy(compressor);
    cycle.SetCurrentCondenser("Cond A");
    cycle.SetCurrentEvaporator("Evap A");
    cycle.SetCurrentCompressor("Comp A");
    cycle.FindRealVariable("RealCycSubcooling")->SetValue(7.5);
    cycle.SetExpansionDevice("RealCycCapTube");
    edit(*cycle.GetCapillaryTube());
    edit(*cycle.GetFourWayValve());
}

void cycleFiles() {
    cycle::CRealCycle cycle;
    editCycle(cycle);
    write("cycle_lists", "compressors", std::string(1, '\0') + serialized(*cycle.GetCompressors()));
    write("cycle_lists", "exchangers", std::string(1, '\1') + serialized(*cycle.GetExchangers()));
    write("working_document", "new", saved(cycle::CRealCycle()));
    // Written before SetResults, so that this seed and "with_results" differ by the stored results
    // alone.
    write("working_document", "edited", saved(cycle));
    cycle.SetResults(framework::testing::TwoCaseResults("RealCycle"));
    write("working_document", "with_results", saved(cycle));

    studies::CTheoreticalCycle study;
    write("theoretical_document", "new", saved(study));
    study.FindIntegerVariable("TheoCycParametrics")->value = 1;
    // The case count matches the two case values given to the condensing temperature below; change
    // them together.
    study.SetCaseCount(2);
    auto* condensing = study.FindRealVariable("TheoCycCondTemp");
    condensing->varied = true;
    condensing->caseValues = {313.15, 318.15};
    study.SetResults(framework::testing::TwoCaseResults("TheoreticalCycle"));
    write("theoretical_document", "parametric_with_results", saved(study));
    // Results that record the inputs of their cases as a run stores them,
    // saved after the second case's condensing temperature changed.
    auto recorded = std::make_unique<framework::CResultsSet>();
    framework::CDetailedResultTable varied;
    // The columns are filled while the study still holds its first pair of case values, and the
    // table is handed to the set before ReadTemporaryData reads the cases.
    study.FillParametricCases(varied.GetColumns());
    recorded->SetInputsTable(&varied);
    recorded->ReadTemporaryData(
        auxiliary::ApplyInputCases(studies::CTheoreticalCycle::kInputFileName, study.BuildKestrelInput(), 2).tree);
    study.SetResults(std::move(recorded));
    // The recorded cases were built with 318.15 as the second value, so the saved document now
    // holds 320.15 beside results that were made from the older input.
    condensing->caseValues[1] = 320.15;
    write("theoretical_document", "results_recording_inputs", saved(study));
}

void standAloneFiles() {
    write("stand_alone", "new", saved(studies::CStandAloneCorvex()));
    studies::CStandAloneCorvex study;
    study.GetExchanger()->FindIntegerVariable("Type")->SetValue(1);
    study.FindIntegerVariable("Parametrics")->value = 1;
    study.SetResults(framework::testing::TwoCaseResults("StandAlone"));
    write("stand_alone", "evaporator_with_results", saved(study));
}

// Exchangers of every type, compressors of every model and a cycle holding
// them with every accessory in use, as the dialogs make them.
void dialogFiles() {
    for (const components::ExchangerTypeRow* type : seeds::ExchangerTypesByKind()) {
        const std::string name = seeds::SeedName(*type);
        // The last argument alternates with the kind's parity: kind 3 passes true, kind 4 passes
        // false.
        write("exchanger_file", ("dialog_" + name).c_str(),
              saved(*seeds::DialogExchanger(name, type->kind, type->kind % 2 == 1)));
    }
    // Counts through the model constants, so it relies on their values being consecutive; a model
    // added between the two ends gets its seed without a change here.
    for (int model = components::kConstantEfficiencies; model <= components::kDetailedEfficiencies; ++model)
        write("compressor_file", ("dialog_model_" + std::to_string(model)).c_str(),
              saved(*seeds::DialogCompressor("Model", model)));

    cycle::CRealCycle cycle;
    // Fills the cycle's compressor and exchanger lists, so it must run before they are serialized
    // below.
    seeds::MakeDialogCycle(cycle);
    write("cycle_lists", "dialog_compressors", std::string(1, '\0') + serialized(*cycle.GetCompressors()));
    write("cycle_lists", "dialog_exchangers", std::string(1, '\1') + serialized(*cycle.GetExchangers()));
    write("working_document", "dialogs", saved(cycle));

    studies::CStandAloneCorvex study;
    study.GetExchanger()->CopyFrom(*seeds::DialogExchanger(studies::CStandAloneCorvex::kExchangerName, 3, false));
    study.FindIntegerVariable("Parametrics")->value = 1;
    study.SetCaseCount(2);
    // Looked up in the study's own exchanger, and only after CopyFrom, so the variation is applied
    // on top of the copied values. Its two case values match the count of 2 set above.
    auto* fins = study.GetExchanger()->FindRealVariable("CorvexFinPitch");
    fins->varied = true;
    fins->caseValues = {0.0021, 0.0025};
    write("stand_alone", "dialogs", saved(study));
}

void otherFiles(const fs::path& project) {
    // The project keeps this table as text; the seed is the encoded file made from it.
    write("correlations", "shipped",
          components::EncodeCorrelationsFile(
              components::ParseCorrelationTable(readFile(project / "components/data/correlations.txt"))));
    // These files are inputs and come from the project folder, not from g_corpus, which may be a
    // different folder.
    const fs::path settings = project / "fuzz/corpus/settings";
    framework::CConfiguration configuration;
    configuration.ReadProtectedFileFrom((settings / "shipped_configuration").string());
    // The settings writers take a path, not a buffer, so each form passes through this one scratch
    // file. Every write is read back into its seed before the next one replaces the file.
    const fs::path scratch = fs::temp_directory_path() / "calyx_fuzz_seed";
    configuration.WriteProtectedFileTo(scratch.string());
    write("configuration", "shipped", readFile(scratch));
    configuration.WritePlainFileTo(scratch.string());
    // The selector byte matches the plain settings target, which reads even values as the
    // configuration and odd ones as the preferences.
    write("plain_settings", "configuration", std::string(1, '\0') + readFile(scratch));
    framework::CPreferences preferences;
    preferences.ReadProtectedFileFrom((settings / "shipped_preferences").string());
    preferences.WritePlainFileTo(scratch.string());
    write("plain_settings", "preferences", std::string(1, '\1') + readFile(scratch));
    fs::remove(scratch);
}

// A few small staged fluid files, one of each kind: a pure fluid without
// transport data, pure fluids with the common, the corresponding-states and
// the built-in transport correlations, a binary blend, and the composition
// files of a binary and a ternary blend. The first byte picks the reader.
bool fluidFiles(const fs::path& staged) {
    // In the fluid file target an even first byte leads to the fluid reader and an odd one to the
    // composition reader, so '\0' goes with the .idx files and '\1' with the .mix files.
    const std::pair<char, const char*> files[] = {{'\0', "R115.idx"}, {'\0', "R142B.idx"}, {'\0', "R32.idx"},
                                                  {'\0', "R23.idx"},  {'\0', "R514A.idx"}, {'\1', "R410A.mix"},
                                                  {'\1', "R404A.mix"}};
    for (const auto& [reader, name] : files) {
        // Stops at the first file that is missing. Seeds already written stay, and the false
        // result becomes the program's exit code 1.
        if (!fs::is_regular_file(staged / name)) {
            std::fprintf(stderr, "calyx_fuzz_seeds: %s is not staged in %s\n", name, staged.c_str());
            return false;
        }
        write("fluid_file", name, std::string(1, reader) + readFile(staged / name));
    }
    return true;
}

// Logs as the solver writes them: finished, finished with warnings and
// failed cases, and ended by an error with warnings.
void executionLogs() {
    auxiliary::ResultsTree tree;
    auxiliary::WarningList warnings;
    // Encoded before any warning is added, which is what keeps this log free of them.
    write("execution_log", "finished", auxiliary::ExecutionLog(tree, warnings).Encode(1));
    auxiliary::WarningList::AddTo(201, 1.0, warnings);
    auxiliary::WarningList::AddTo(1, 2.0, warnings);
    // This log serves two seeds. The error log is encoded first, before SetAppendix, so it carries
    // the warnings but no failed cases.
    auxiliary::ExecutionLog log(tree, warnings);
    write("execution_log", "error_with_warnings", log.Encode(202));
    // The two cases differ in shape: this one has a single input and an empty solver text, the
    // next has two inputs and a text. Designated initializers must follow the order in which
    // FailedCase declares its members.
    const auxiliary::FailedCase outside{.caseNumber = 2,
                                        .refrigerant = "R22",
                                        .point = "Condenser saturated liquid",
                                        .routine = "SATT_INT",
                                        .inputs = {{1, 400.0}},
                                        .engineError = 2,
                                        .engineText = "Temperature above the upper limit",
                                        .solverText = ""};
    const auxiliary::FailedCase compressor{.caseNumber = 5,
                                           .refrigerant = "R410A",
                                           .point = "Compressor discharge",
                                           .routine = "PHFLSH",
                                           .inputs = {{2, 4.5e6}, {3, 480000.25}},
                                           .engineError = 4,
                                           .engineText = "No solution",
                                           .solverText = "The compressor's discharge could not be found."};
    log.SetAppendix(auxiliary::EncodeFailedCases({outside, compressor}));
    write("execution_log", "failed_cases", log.Encode(1));
}

}  // namespace

// Exit codes: 0 when every seed was written, 1 when a staged fluid file is missing, 2 for a wrong
// number of arguments.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: calyx_fuzz_seeds <corpus folder> <project folder>\n");
        return 2;
    }
    g_corpus = argv[1];
    componentFiles();
    compressorFiles();
    exchangerFiles();
    catalogueFiles();
    cycleFiles();
    standAloneFiles();
    dialogFiles();
    otherFiles(argv[2]);
    executionLogs();
    // The fluid files come last because they alone depend on the build's staged data folder: if
    // one is missing, the seeds of all the other targets have already been written.
    return fluidFiles(fs::path(CALYX_DATA_DIR) / "bin" / "Fluids_int") ? 0 : 1;
}
