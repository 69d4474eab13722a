#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <system_error>

#include <gtest/gtest.h>

#include "components/catalogue_save.h"
#include "components/catalogues_startup.h"
#include "components/material.h"
#include "framework/calyx_exception.h"
#include "framework/file_changes.h"
#include "framework/messages.h"
#include "framework/record_bytes.h"
#include "framework/recording_presenter.h"
#include "framework/results_test_support.h"
#include "framework/testing/file_writes.h"
#include "platform/archive.h"
#include "platform/testing/unreadable_file.h"
#include "testing/binding_permissions.h"
#include "testing/temp_folder.h"

namespace components {
namespace {

namespace fs = std::filesystem;
using framework::testing::RecordBytes;
using framework::testing::RecordingComboBox;

// A real as a record stores it: fixed point with 20 decimals, C locale.
std::string fixed20(double v) {
    char buffer[400];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, 20);
    return std::string(buffer, result.ptr);
}

RecordBytes& realRecord(RecordBytes& b, const std::string& key, int unitKind, double value) {
    return b.text(key).byte(0).int32(unitKind).text(fixed20(value)).int32(0);
}

// A material record: name, version, the reals by key, no integers, the name text.
void materialRecord(RecordBytes& b, const std::string& name, double conductivity, double roughness,
                    const std::string& materialName) {
    b.text(name).text("3.03").int32(2);
    realRecord(b, "SupRugosity", 44, roughness);
    realRecord(b, "ThermalConductivity", 10, conductivity);
    b.int32(0).int32(1).text("MaterialName").byte(0).int32(0).text(materialName).int32(0);
}

void insulationRecord(RecordBytes& b, const std::string& name, double conductivity) {
    b.text(name).text("3.03").int32(1);
    realRecord(b, "ThermalConductivity", 10, conductivity);
    b.int32(0).int32(1).text("InsulationName").byte(0).int32(0).text("").int32(0);
}

std::unique_ptr<CMaterial> material(const std::string& name, double conductivity, double roughness) {
    auto m = std::make_unique<CMaterial>(name);
    m->FindRealVariable("ThermalConductivity")->SetValue(conductivity);
    m->FindRealVariable("SupRugosity")->SetValue(roughness);
    return m;
}

std::vector<std::string> names(const CMaterialList& list) {
    RecordingComboBox combo;
    list.FillComboBox(combo);
    return combo.entries;
}

double conductivity(const CMaterialList& list, const std::string& name) {
    const CMaterial* m = list.Find(name);
    return m == nullptr ? -1.0 : m->FindRealVariable("ThermalConductivity")->value;
}

class Catalogues : public ::testing::Test {
protected:
    void TearDown() override { ReleaseCatalogues(); }
    void put(const std::string& name, const std::string& bytes) {
        std::ofstream(m_folder / name, std::ios::binary) << bytes;
    }
    std::string get(const std::string& name) {
        std::ifstream in(m_folder / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    calyx::testing::TempFolder m_temp{"catalogues"};
    const fs::path m_folder = m_temp.path();
};

TEST(CatalogueEntries, VariablesOfTheTables) {
    // Rows of the materials' and insulations' variable tables (SI values).
    struct Row {
        const char* owner;
        const char* key;
        const char* label;
        int unit;
        double init, hardMin, softMin, softMax, hardMax;
        bool minExclusive;
    };
    const Row rows[] = {
        {"material", "SupRugosity", "Absolute Roughness", 44, 1e-6, 0, 0, 0.0003, 0.0003, false},
        {"material", "ThermalConductivity", "Thermal Conductivity", 10, 339.2, 0, 0, 1000, 1000, true},
        {"insulation", "ThermalConductivity", "Thermal Conductivity", 10, 0.035, 0, 0, 50, 50, true},
    };
    const CMaterial material("m");
    const CInsulation insulation("i");
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.owner) + " " + row.key);
        const framework::CComponent& owner =
            std::string(row.owner) == "material" ? static_cast<const framework::CComponent&>(material) : insulation;
        const auto* v = dynamic_cast<const framework::CLimitedRealVariable*>(owner.FindRealVariable(row.key));
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->label, row.label);
        EXPECT_EQ(v->unitKind, row.unit);
        EXPECT_EQ(v->value, row.init);
        EXPECT_EQ(v->hardMin, row.hardMin);
        EXPECT_EQ(v->softMin, row.softMin);
        EXPECT_EQ(v->softMax, row.softMax);
        EXPECT_EQ(v->hardMax, row.hardMax);
        EXPECT_EQ(v->minExclusive, row.minExclusive);
        EXPECT_FALSE(v->maxExclusive);
        EXPECT_TRUE(v->hasLimits && v->allowDecimals);
        EXPECT_FALSE(v->allowNegative || v->parametric || v->freeText);
    }
    const std::pair<const framework::CComponent*, const char*> texts[] = {{&material, "MaterialName"},
                                                                          {&insulation, "InsulationName"}};
    for (const auto& [owner, key] : texts) {
        SCOPED_TRACE(key);
        const framework::CStringVariable* v = owner->FindStringVariable(key);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->label, std::string(key) == "MaterialName" ? "Material Name" : "Insulation Name");
        EXPECT_EQ(v->value, "");
        EXPECT_TRUE(v->freeText);
        EXPECT_EQ(v->unitKind, 0);
    }
    EXPECT_EQ(material.realVariables.size() + material.integerVariables.size() + material.stringVariables.size(),
              3u);
    EXPECT_EQ(insulation.realVariables.size() + insulation.stringVariables.size(), 2u);
    EXPECT_TRUE(material.GetIndex().empty() && insulation.GetIndex().empty());
}

TEST_F(Catalogues, FileBytesAndRoundTrip) {
    CMaterialList list("Materials List");
    ASSERT_EQ(list.Add(*material("Steel", 46.0, 4.572e-5)), 0);
    auto brass = material("brass", 109.0, 2e-6);
    brass->FindStringVariable("MaterialName")->SetValue("Brass");
    ASSERT_EQ(list.Add(*brass), 0);

    const std::string path = (m_folder / "ListaMateriales.bin").string();
    ASSERT_EQ(framework::testing::SaveFileOf(list, path), 0);
    RecordBytes expected;
    expected.int32(2);  // name order without regard to case: brass before Steel
    materialRecord(expected, "brass", 109.0, 2e-6, "Brass");
    materialRecord(expected, "Steel", 46.0, 4.572e-5, "");
    EXPECT_EQ(get("ListaMateriales.bin"), expected.str());

    CMaterialList loaded("Materials List");
    ASSERT_EQ(loaded.LoadFromFile(path), 0);
    EXPECT_EQ(names(loaded), (std::vector<std::string>{"brass", "Steel"}));
    const CMaterial* b = loaded.Find("BRASS");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->FindRealVariable("ThermalConductivity")->value, 109.0);
    EXPECT_EQ(b->FindRealVariable("SupRugosity")->value, 2e-6);
    EXPECT_EQ(b->FindStringVariable("MaterialName")->value, "Brass");

    EXPECT_EQ(loaded.LoadFromFile((m_folder / "absent.bin").string()), -1);
    EXPECT_EQ(loaded.GetCount(), 2u);
}

TEST_F(Catalogues, AddRemoveReplaceRules) {
    // Each row starts from the four default materials.
    struct Row {
        const char* what;
        const char* oldName;  // null: Add; "-": Remove of newName
        const char* newName;
        int result;
        std::vector<std::string> after;
        double conductivityAfter;  // of newName after the step (-1 when absent)
    };
    const std::vector<std::string> defaults{"Aluminium", "Copper", "Stainless Steel", "Steel"};
    const Row rows[] = {
        {"add of a name present in other case", nullptr, "copper", -1, defaults, 339.2},
        {"add of a new name", nullptr, "Brass", 0, {"Aluminium", "Brass", "Copper", "Stainless Steel", "Steel"}, 5},
        {"replace onto another entry's name", "Steel", "Copper", 0, defaults, 339.2},
        {"replace with a new name",
         "Steel",
         "Carbon Steel",
         1,
         {"Aluminium", "Carbon Steel", "Copper", "Stainless Steel"},
         5},
        {"replace keeping the name, case changed",
         "steel",
         "STEEL",
         1,
         {"Aluminium", "Copper", "Stainless Steel", "STEEL"},
         5},
        {"replace of an absent entry", "Brass", "Bronze", 0, defaults, -1},
        {"remove in other case", "-", "STAINLESS STEEL", 1, {"Aluminium", "Copper", "Steel"}, -1},
        {"remove of an absent entry", "-", "Brass", 0, defaults, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CMaterialList list("Materials List");
        AddDefaultMaterials(list);
        const auto record = material(row.newName, 5, 1e-5);
        int result = 0;
        if (row.oldName == nullptr)
            result = list.Add(*record);
        else if (std::string(row.oldName) == "-")
            result = list.Remove(row.newName) ? 1 : 0;
        else
            result = list.Replace(row.oldName, *record) ? 1 : 0;
        EXPECT_EQ(result, row.result);
        EXPECT_EQ(names(list), row.after);
        EXPECT_EQ(conductivity(list, row.newName), row.conductivityAfter);
    }
}

TEST_F(Catalogues, StartupDefaultsOverwriteAndFill) {
    // A file whose Copper holds 400 W/(m K) and which has its own Brass; the
    // duplicate "brass" (same name but for case) is dropped, the first wins.
    RecordBytes materials;
    materials.int32(3);
    materialRecord(materials, "Copper", 400.0, 9e-6, "x");
    materialRecord(materials, "Brass", 109.0, 2e-6, "Brass");
    materialRecord(materials, "brass", 1.0, 1e-6, "second");
    put("ListaMateriales.bin", materials.str());

    LoadMaterialCatalogues(m_folder);
    ASSERT_TRUE(theMaterialList && theInsulationList);
    EXPECT_EQ(theMaterialList->GetListName(), "Materials List");
    EXPECT_EQ(theInsulationList->GetListName(), "Insulations List");
    EXPECT_EQ(names(*theMaterialList),
              (std::vector<std::string>{"Aluminium", "Brass", "Copper", "Stainless Steel", "Steel"}));
    EXPECT_EQ(conductivity(*theMaterialList, "brass"), 109.0);

    // Values of the table of default entries.
    struct Default {
        const char* name;
        double conductivity;
        double roughness;
    };
    const Default defaults[] = {{"Copper", 339.2, 1.524e-6},
                                {"Aluminium", 173.0, 3.048e-5},
                                {"Steel", 46.0, 4.572e-5},
                                {"Stainless Steel", 21.0, 3.048e-5}};
    for (const Default& d : defaults) {
        SCOPED_TRACE(d.name);
        const CMaterial* m = theMaterialList->Find(d.name);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->GetName(), d.name);
        EXPECT_EQ(m->FindRealVariable("ThermalConductivity")->value, d.conductivity);
        EXPECT_EQ(m->FindRealVariable("SupRugosity")->value, d.roughness);
        EXPECT_EQ(m->FindStringVariable("MaterialName")->value, d.name);
    }
    // No insulations file: the defaults alone.
    const std::pair<const char*, double> insulations[] = {{"Armaflex", 0.04}, {"Default", 0.035}, {"none", 0.0}};
    ASSERT_EQ(theInsulationList->GetCount(), 3u);
    auto it = theInsulationList->GetElements().begin();
    for (const auto& [name, value] : insulations) {
        SCOPED_TRACE(name);
        EXPECT_EQ((*it)->GetName(), name);
        EXPECT_EQ((*it)->FindRealVariable("ThermalConductivity")->value, value);
        EXPECT_EQ((*it)->FindStringVariable("InsulationName")->value, name);
        ++it;
    }

    ReleaseCatalogues();
    EXPECT_FALSE(theMaterialList || theInsulationList);
}

TEST_F(Catalogues, EmptyFileGivesDefaultsOnly) {
    put("ListaMateriales.bin", RecordBytes().int32(0).str());
    LoadMaterialCatalogues(m_folder);
    EXPECT_EQ(names(*theMaterialList),
              (std::vector<std::string>{"Aluminium", "Copper", "Stainless Steel", "Steel"}));
}

// The engineer's catalogue is there but cannot be read (no permission, a
// folder, a pipe another program holds): the start-up says so with the
// file and the system's reason and goes on with the defaults alone, and a
// save of the catalogue asks before it replaces what nobody here has read.
TEST_F(Catalogues, AnUnreadableFileIsSaidAndASaveAsksBeforeReplacingIt) {
    const calyx::testing::BindingPermissions permissions;
    if (!permissions.binding())
        GTEST_SKIP() << "permissions do not bind here";
    m_temp.Enter();
    CMaterialList engineers("Materials List");
    ASSERT_EQ(engineers.Add(*material("Titanium", 21.9, 1e-6)), 0);
    const std::string engineersBytes = engineers.FileBytes();
    for (const char* name : {kMaterialsFileName, kInsulationsFileName}) {
        const std::string what = name == std::string(kMaterialsFileName) ? "materials" : "insulations";
        for (const platform::testing::UnreadableRow& kind : platform::testing::UnreadableRows()) {
            SCOPED_TRACE(what + ", " + kind.name);
            const fs::path file = m_folder / name;
            framework::ForgetProgramFiles();
            platform::testing::UnreadableFile obstacle(file, kind.kind, engineersBytes);
            framework::testing::RecordingPresenter presenter;
            presenter.answer = framework::kIdNo;
            ASSERT_NO_THROW(LoadMaterialCatalogues(m_folder));
            ASSERT_EQ(presenter.boxes.size(), 1u);
            EXPECT_FALSE(presenter.boxes[0].question || presenter.boxes[0].plain);
            EXPECT_TRUE(presenter.boxes[0].utf8);
            EXPECT_EQ(presenter.boxes[0].text,
                      "Error opening " + what + " file.\n" + file.string() + ": " + kind.reason);
            // Nothing in the file's place but the built-in entries.
            EXPECT_EQ(names(*theMaterialList),
                      (std::vector<std::string>{"Aluminium", "Copper", "Stainless Steel", "Steel"}));
            EXPECT_EQ(theInsulationList->GetCount(), 3u);

            const auto save = [&] {
                return name == std::string(kMaterialsFileName) ? SaveCatalogue(*theMaterialList, name)
                                                               : SaveCatalogue(*theInsulationList, name);
            };
            EXPECT_FALSE(save());
            ASSERT_EQ(presenter.boxes.size(), 2u);
            EXPECT_TRUE(presenter.boxes[1].question);
            EXPECT_TRUE(presenter.boxes[1].defaultNo) << "Return keeps the engineer's file";
            EXPECT_EQ(presenter.boxes[1].text,
                      file.string() + " could not be read: what it holds is unknown.\nDo you want to replace it?");
            EXPECT_TRUE(obstacle.Kept()) << "the engineer's catalogue as it was";
            ReleaseCatalogues();
            fs::remove_all(file);
        }
    }
    framework::ForgetProgramFiles();
}

// Yes replaces the file that could not be read; the save then knows what
// is there, and the next save asks nothing.
TEST_F(Catalogues, AYesReplacesAnUnreadableFileAndTheNextSaveAsksNothing) {
    const calyx::testing::BindingPermissions permissions;
    if (!permissions.binding())
        GTEST_SKIP() << "permissions do not bind here";
    m_temp.Enter();
    framework::ForgetProgramFiles();
    put(kMaterialsFileName, "the engineer's catalogue");
    fs::permissions(m_folder / kMaterialsFileName, fs::perms::owner_write);
    framework::testing::RecordingPresenter presenter;
    LoadMaterialCatalogues(m_folder);
    ASSERT_EQ(presenter.boxes.size(), 1u);
    presenter.answer = framework::kIdYes;
    EXPECT_TRUE(SaveCatalogue(*theMaterialList, kMaterialsFileName));
    ASSERT_EQ(presenter.boxes.size(), 2u);
    EXPECT_TRUE(presenter.boxes[1].question);
    fs::permissions(m_folder / kMaterialsFileName, fs::perms::owner_read, fs::perm_options::add);
    EXPECT_EQ(get(kMaterialsFileName), theMaterialList->FileBytes());
    EXPECT_TRUE(SaveCatalogue(*theMaterialList, kMaterialsFileName));
    EXPECT_EQ(presenter.boxes.size(), 2u);
    framework::ForgetProgramFiles();
}

TEST_F(Catalogues, DamagedFilesReportTheirMessageAndChangeNothing) {
    RecordBytes materials;
    materials.int32(2);
    materialRecord(materials, "Brass", 109.0, 2e-6, "Brass");
    materialRecord(materials, "Lead", 35.0, 1e-6, "");
    RecordBytes insulations;
    insulations.int32(1);
    insulationRecord(insulations, "Cork", 0.043);

    struct Row {
        const char* file;
        std::string whole;
        int message;
    };
    const Row rows[] = {{"ListaMateriales.bin", materials.str(), 1013},
                        {"ListaInsulations.bin", insulations.str(), 1014}};
    for (const Row& row : rows) {
        for (std::size_t cut = 0; cut < row.whole.size(); ++cut) {
            SCOPED_TRACE(std::string(row.file) + " cut at " + std::to_string(cut));
            fs::remove(m_folder / "ListaMateriales.bin");
            put(row.file, row.whole.substr(0, cut));
            int message = 0;
            try {
                LoadMaterialCatalogues(m_folder);
            } catch (const CatalogueLoadError& e) {
                message = e.GetMessageCode();
            }
            EXPECT_EQ(message, row.message);
        }
    }

    // A list that holds entries keeps them when a load fails part-way.
    CMaterialList list("Materials List");
    AddDefaultMaterials(list);
    for (std::size_t cut = 0; cut < materials.str().size(); ++cut) {
        SCOPED_TRACE("cut at " + std::to_string(cut));
        const std::string part = materials.str().substr(0, cut);
        platform::ArchiveReader reader(part);
        EXPECT_THROW(list.LoadFromArchive(reader), platform::ArchiveError);
        EXPECT_EQ(names(list), (std::vector<std::string>{"Aluminium", "Copper", "Stainless Steel", "Steel"}));
    }

    // A count far beyond what the bytes can hold fails before any record.
    const std::string huge = RecordBytes().int32(0x7FFFFFFF).str() + materials.str().substr(4);
    platform::ArchiveReader hugeReader(huge);
    EXPECT_THROW(list.LoadFromArchive(hugeReader), platform::ArchiveError);
    const std::string negative = RecordBytes().int32(-1).str();
    platform::ArchiveReader negativeReader(negative);
    EXPECT_THROW(list.LoadFromArchive(negativeReader), platform::ArchiveError);
    EXPECT_EQ(list.GetCount(), 4u);
}

TEST_F(Catalogues, OldRecordStopsTheLoad) {
    const std::string bytes = RecordBytes().int32(1).text("Version 2.15").text("Brass").int32(0).str();
    CMaterialList list("Materials List");
    AddDefaultMaterials(list);
    platform::ArchiveReader reader(bytes);
    try {
        list.LoadFromArchive(reader);
        FAIL() << "no exception";
    } catch (const framework::CCalyxException& e) {
        EXPECT_EQ(e.GetMessage(), "The old version of this component cannot be loaded.");
        EXPECT_EQ(e.GetCode(), framework::kCodeLoadFailed);
    }
    EXPECT_EQ(list.GetCount(), 4u);
}

TEST_F(Catalogues, FailedSaveKeepsTheOldFile) {
    put("ListaMateriales.bin", "old catalogue");
    CMaterialList list("Materials List");
    AddDefaultMaterials(list);
    // A file-size limit makes the write fail part-way, as a full disk would.
    rlimit previous{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = previous;
    limited.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    const int result = framework::testing::SaveFileOf(list, (m_folder / "ListaMateriales.bin").string());
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(get("ListaMateriales.bin"), "old catalogue");
    EXPECT_EQ(framework::testing::SaveFileOf(list, (m_folder / "no such folder" / "x.bin").string()), -1);
}

// The catalogues the dialogs save in bin/: one that the data folder keeps
// elsewhere through a link is written behind the link, which stays; one
// that cannot be written is named with the system's reason, and the files
// stay as they were.
TEST_F(Catalogues, ASavedCatalogueIsWrittenBehindItsLinkOrSaysWhyNot) {
    m_temp.Enter();
    fs::create_directories(m_folder / "shared");
    put("shared/ListaMateriales.bin", "old catalogue");
    fs::create_symlink("shared/ListaMateriales.bin", m_folder / kMaterialsFileName);
    CMaterialList list("Materials List");
    ASSERT_EQ(list.Add(*material("Steel", 46.0, 4.572e-5)), 0);
    framework::testing::RecordingPresenter presenter;
    EXPECT_TRUE(SaveCatalogue(list, kMaterialsFileName));
    EXPECT_TRUE(fs::is_symlink(m_folder / kMaterialsFileName));
    CMaterialList back("Materials List");
    ASSERT_EQ(back.LoadFromFile((m_folder / "shared" / "ListaMateriales.bin").string()), 0);
    EXPECT_EQ(names(back), names(list));
    EXPECT_TRUE(presenter.boxes.empty());

    // A loop of links.
    fs::create_symlink(kInsulationsFileName, m_folder / "loop.bin");
    fs::create_symlink("loop.bin", m_folder / kInsulationsFileName);
    CInsulationList insulations("Insulations List");
    EXPECT_FALSE(SaveCatalogue(insulations, kInsulationsFileName));
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_TRUE(presenter.boxes[0].utf8);
    EXPECT_EQ(presenter.boxes[0].text, "Error Saving File.\n" + (m_folder / kInsulationsFileName).string() + ": " +
                                           std::generic_category().message(ELOOP));
    EXPECT_TRUE(fs::is_symlink(m_folder / kInsulationsFileName));
    EXPECT_TRUE(fs::is_symlink(m_folder / "loop.bin"));
    std::set<std::string> entries;
    for (const auto& entry : fs::directory_iterator(m_folder))
        entries.insert(entry.path().filename().string());
    EXPECT_EQ(entries, (std::set<std::string>{"shared", kMaterialsFileName, kInsulationsFileName, "loop.bin"}));
}

}  // namespace
}  // namespace components
