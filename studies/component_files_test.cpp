// Every kind of component file opened as every other kind: a file loads only
// as the kind that wrote it. Each file is made by its kind's own writer (the
// oldest layouts by the tests' builders), each kind opens it through
// CComponent::LoadFromFile into a component away from its defaults, and a
// refusal (an archive error or code 1) must leave that component exactly as
// it was: name, version, variables, lists, members and results.
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "components/capillary_tube.h"
#include "components/coil_pattern.h"
#include "components/component_test_support.h"
#include "components/compressor.h"
#include "components/four_way_valve.h"
#include "components/heat_exchanger.h"
#include "components/legacy_files_test_support.h"
#include "components/liquid_suction_exchanger.h"
#include "components/pipe.h"
#include "components/rating_conditions.h"
#include "components/secondary_fluid.h"
#include "components/short_tube.h"
#include "cycle/legacy_cycle_fixture.h"
#include "cycle/real_cycle.h"
#include "framework/calyx_exception.h"
#include "framework/refrigerant_names.h"
#include "platform/archive.h"
#include "platform/atomic_file.h"
#include "studies/theoretical_cycle.h"
#include "testing/temp_folder.h"

namespace studies {
namespace {

namespace fs = std::filesystem;
using framework::CComponent;

class InstalledComponentNames : public framework::RefrigerantNames {
public:
    bool Contains(const std::string& name) const override { return name == "R22" || name == "R404A"; }
};

// A component of the kind, away from its defaults, so that a load that
// changes anything shows.
template <typename FileKind>
std::unique_ptr<CComponent> Edited(const char* name) {
    auto c = std::make_unique<FileKind>(name);
    components::testing::ChangeEveryValue(*c);
    return c;
}

std::unique_ptr<CComponent> EditedCycle() {
    auto cycle = std::make_unique<cycle::CRealCycle>();
    components::CHeatExchanger condenser("Cond");
    components::testing::ChangeEveryValue(condenser);
    condenser.TAHeatFluxPoints->values = {1.0, 2.0};
    cycle->GetExchangers()->AddCopy(condenser);
    components::CCompressor compressor("Comp");
    compressor.CompressorPoly->values = {0.7, 0.01};
    cycle->GetCompressors()->AddCopy(compressor);
    cycle->SetCurrentCondenser("Cond");
    cycle->SetCurrentCompressor("Comp");
    components::testing::ChangeEveryValue(*cycle->GetShortTube());
    components::testing::ChangeEveryValue(*cycle->GetFourWayValve());
    components::testing::ChangeEveryValue(*cycle);
    return cycle;
}

std::unique_ptr<CComponent> EditedExchanger() {
    auto hx = std::make_unique<components::CHeatExchanger>("Exchanger A");
    components::testing::ChangeEveryValue(*hx);
    hx->TAMassFlowPoints->values = {0.1, 0.2, 0.3};
    hx->TAConstantDegree->values = {5.0};
    return hx;
}

std::unique_ptr<CComponent> EditedCompressor() {
    auto c = std::make_unique<components::CCompressor>("Compressor A");
    components::testing::ChangeEveryValue(*c);
    c->VolPressureRatio1->values = {2.0, 3.0};
    c->CompressorARI->values = std::vector<double>(10, 1.5);
    return c;
}

std::unique_ptr<CComponent> EditedStudy() {
    auto study = std::make_unique<CTheoreticalCycle>();
    components::testing::ChangeEveryValue(*study);
    return study;
}

std::string Written(const CComponent& c) {
    platform::ArchiveWriter writer;
    c.SaveToArchive(writer);
    return writer.take();
}

// What a load may change: the name, the version and everything the kind saves.
std::string Snapshot(const CComponent& c) { return c.GetName() + "|" + c.GetVersion() + "|" + Written(c); }

struct FileKind {
    const char* name;
    std::function<std::unique_ptr<CComponent>()> make;
};

// The kinds that have files of their own or are stored whole in documents.
// Materials and insulations, which only live in their catalogues, are left
// out: their records name keys of each other and of the pipe.
const std::vector<FileKind>& Kinds() {
    static const std::vector<FileKind> kinds = {
        {"pipe", [] { return Edited<components::CPipe>("Pipe"); }},
        {"capillary tube", [] { return Edited<components::CCapillaryTube>("Capillary"); }},
        {"short tube", [] { return Edited<components::CShortTube>("Short"); }},
        {"four-way valve", [] { return Edited<components::CFourWayValve>("Valve"); }},
        {"liquid-suction exchanger", [] { return Edited<components::CLiquidSuctionExchanger>("LSHX"); }},
        {"secondary fluid", [] { return Edited<components::CSecondaryFluid>("Brine"); }},
        {"rating conditions", [] { return Edited<components::CRatingConditions>("Rating"); }},
        {"coil pattern", [] { return Edited<components::CCoilPattern>("Pattern"); }},
        {"compressor", EditedCompressor},
        {"heat exchanger", EditedExchanger},
        {"theoretical cycle (.tcf)", EditedStudy},
        {"working cycle (.rcf)", EditedCycle},
    };
    return kinds;
}

// A record is taken as a kind's when it names at least one of the kind's
// keys, and records of other keys beside them are skipped, as they must be
// for older and newer records of the kind. The accessories and the rating
// conditions name keys of each other (CondTemp, EvapTemp, SubCooling,
// Superheat, Refrigerant...) and have no files of their own: a document
// holds them at fixed places. Their records opened as each other are left
// out of the matrix.
bool ShareKeys(const std::string& a, const std::string& b) {
    static const std::set<std::string> accessories = {"four-way valve", "liquid-suction exchanger",
                                                      "rating conditions"};
    return accessories.count(a) != 0 && accessories.count(b) != 0;
}

struct File {
    std::string name;
    std::string bytes;
    std::string kind;  // the kind that loads it
};

std::vector<File> Files() {
    std::vector<File> files;
    for (const FileKind& kind : Kinds())
        files.push_back({kind.name, Written(*kind.make()), kind.name});
    cycle::testing::LegacyFileOutline cycle;
    cycle.condenserName = "Cond";
    cycle.exchangers = {{"Cond", {{4, 3}}}};
    cycle.compressors = {cycle::testing::CompressorFields("Comp")};
    files.push_back({"old compressor", components::testing::OldCompressorFile{}.Bytes(), "compressor"});
    files.push_back({"old heat exchanger", components::testing::OldExchangerFile{}.Bytes(), "heat exchanger"});
    files.push_back({"old working cycle", cycle::testing::LegacyCycleFile(cycle), "working cycle (.rcf)"});
    return files;
}

class ComponentFilesTest : public ::testing::Test {
protected:
    void SetUp() override { framework::SetRefrigerantNames(&m_names); }
    void TearDown() override { framework::SetRefrigerantNames(nullptr); }
    calyx::testing::TempFolder m_temp{"component-files"};
    const fs::path m_dir = m_temp.path();

private:
    InstalledComponentNames m_names;
};

TEST_F(ComponentFilesTest, EveryFileLoadsOnlyAsItsOwnKind) {
    for (const File& file : Files()) {
        const std::string path = (m_dir / "file").string();
        platform::writeFileAtomically(path, file.bytes);
        for (const FileKind& kind : Kinds()) {
            SCOPED_TRACE(file.name + " opened as " + kind.name);
            std::unique_ptr<CComponent> component = kind.make();
            if (file.kind == kind.name) {
                EXPECT_EQ(component->LoadFromFile(path), 0);
                continue;
            }
            if (ShareKeys(file.kind, kind.name))
                continue;
            const std::string before = Snapshot(*component);
            try {
                component->LoadFromFile(path);
                ADD_FAILURE() << "loaded";
            } catch (const framework::CCalyxException& e) {
                EXPECT_EQ(e.GetCode(), 1) << e.GetMessage();
            } catch (const platform::ArchiveError&) {
                // a file that ends inside a record of this kind
            }
            EXPECT_EQ(Snapshot(*component), before) << "a refused file changed the component";
        }
    }
}

}  // namespace
}  // namespace studies
