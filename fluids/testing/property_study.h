#pragma once

// Shared ground of the property-study tests: the real refrigerant database of
// a few staged fluids, a fresh bin/ folder per test with the staged property
// library and fluid files, the staged unit systems, a recording window and a
// scripted message presenter.

#include <unistd.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fluids/property_study_logic.h"
#include "fluids/refrigerant_database.h"
#include "forms/form.h"
#include "forms/testing/memory_form_window.h"
#include "framework/context.h"
#include "framework/messages.h"
#include "framework/named_variable.h"
#include "framework/result_table.h"
#include "framework/result_variable.h"
#include "framework/results_set.h"
#include "framework/unit_systems.h"
#include "testing/temp_folder.h"

namespace fluids::testing {

namespace fs = std::filesystem;

inline const fs::path kStagedBin = fs::path(CALYX_DATA_DIR) / "bin";

// The fluid files of the tests: "b" is R134a under a lower-case name, so that
// the database's byte order (R113, R134a, R14, R22, b) and the order that
// ignores case (b, R113, R134a, R14, R22) differ. R14 (120 to 227.4 K) and
// R113 (from 236.9 K) have saturation ranges that do not meet.
inline const std::vector<std::pair<std::string, std::string>>& TestFluidFiles() {
    static const std::vector<std::pair<std::string, std::string>> files = {
        {"R22.idx", "R22.idx"},   {"R134A.idx", "R134A.idx"}, {"R14.idx", "R14.idx"},
        {"R113.idx", "R113.idx"}, {"R134A.idx", "b.idx"},
    };
    return files;
}

// A fresh bin/ as the current directory for one test, with the fluid files
// and (unless told otherwise) the staged property library.
class StudyBin {
public:
    explicit StudyBin(bool withLibrary = true) {
        fs::create_directories(m_dir / "Fluids_int");
        for (const auto& [from, to] : TestFluidFiles())
            fs::copy_file(kStagedBin / "Fluids_int" / from, m_dir / "Fluids_int" / to);
        if (withLibrary) {
            Link(kStagedBin / "libthermolink.so", "libthermolink.so");
            Link(kStagedBin / "libfluidcore.so", "libfluidcore.so");
        }
        m_temp.Enter();
    }
    StudyBin(const StudyBin&) = delete;
    StudyBin& operator=(const StudyBin&) = delete;

    void Link(const fs::path& target, const std::string& name) { fs::create_symlink(target, m_dir / name); }
    const fs::path& dir() const { return m_dir; }

private:
    calyx::testing::TempFolder m_temp{"props"};
    const fs::path m_dir = m_temp.path();
};

// The database of the test fluids, loaded once per test program by the real
// start-up load (limites and the library in a bin/ of their own).
inline const CRefrigerantDatabase& TestDatabase() {
    static const auto database = [] {
        auto db = std::make_unique<CRefrigerantDatabase>();
        StudyBin bin;
        bin.Link(kStagedBin / "limites", "limites");
        if (db->LoadFluids() != 0)
            db->Clear();
        return db;
    }();
    return *database;
}

// The staged unit systems; system 0 (International) unless told otherwise.
inline framework::CUnitSystems& TestUnits() {
    static framework::CUnitSystems units = [] {
        framework::CUnitSystems u;
        u.Load(kStagedBin.string() + "/conf/UnitSystem.bin");
        return u;
    }();
    return units;
}

// Records every box; questions take their answers in order (Yes once they
// run out).
class BoxRecorder : public framework::MessagePresenter {
public:
    enum Kind { kError, kPlain, kQuestion };
    struct Box {
        Kind kind;
        std::string text;
        bool operator==(const Box&) const = default;
    };

    void ShowError(const std::string&, const std::string& text) override { boxes.push_back({kError, text}); }
    void ShowPlain(const std::string&, const std::string& text) override { boxes.push_back({kPlain, text}); }
    int AskYesNo(const std::string&, const std::string& text) override {
        boxes.push_back({kQuestion, text});
        if (answers.empty())
            return framework::kIdYes;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::vector<Box> boxes;
    std::deque<int> answers;
};

// The unit systems (International unless told) and a recording presenter for
// one test.
class StudyContext {
public:
    explicit StudyContext(int unitSystem = 0)
        : m_scope({.unitSystems = &TestUnits(), .presenter = &presenter}),
          m_previousSystem(Units().GetCurrentSystem()) {
        Units().SetCurrentSystem(unitSystem);
    }
    ~StudyContext() { Units().SetCurrentSystem(m_previousSystem); }
    StudyContext(const StudyContext&) = delete;
    StudyContext& operator=(const StudyContext&) = delete;

    static framework::CUnitSystems& Units() { return TestUnits(); }

    BoxRecorder presenter;

private:
    framework::ScopedContext m_scope;
    int m_previousSystem;
};

// The value edits of both studies' windows, for the in-memory form that
// reads and checks them as the program's edits do.
inline const forms::Form kPropertyEditsForm{200,
                                            100,
                                            {{.id = SaturationLogic::kInitialEdit, .kind = forms::Kind::Value},
                                             {.id = SaturationLogic::kFinalEdit, .kind = forms::Kind::Value},
                                             {.id = SaturationLogic::kStepEdit, .kind = forms::Kind::Value},
                                             {.id = SuperheatLogic::kPressureEdit, .kind = forms::Kind::Value},
                                             {.id = SuperheatLogic::kInitialEdit, .kind = forms::Kind::Value},
                                             {.id = SuperheatLogic::kFinalEdit, .kind = forms::Kind::Value},
                                             {.id = SuperheatLogic::kStepEdit, .kind = forms::Kind::Value}}};

// The window side as the logic sees it: what it was told, and the texts the
// test types into the edits.
class RecordingWindow : public PropertyStudyWindow {
public:
    void FillRefrigerants(const std::vector<std::string>& list, int selection) override {
        names = list;
        selected = selection;
    }
    std::string RefrigerantText() const override {
        return selected >= 0 && selected < static_cast<int>(names.size()) ? names[selected] : std::string();
    }
    void CheckRadios(int on, int off) override {
        checked[on] = true;
        checked[off] = false;
    }
    // Remembers what a bound edit shows, which it shows until the test
    // types.
    void BindEdit(int id, framework::CLimitedRealVariable* variable) override {
        bound[id] = variable;
        m_edits.Bind(id, variable);
        shown[id] = m_edits.Shown(id);
        texts.erase(id);
    }
    std::string EditText(int id) const override {
        if (const auto text = texts.find(id); text != texts.end())
            return text->second;
        const auto program = shown.find(id);
        return program == shown.end() ? std::string() : program->second.text;
    }
    forms::ShownText Shown(int id) const override {
        const auto program = shown.find(id);
        return program == shown.end() ? forms::ShownText{} : program->second;
    }
    void ShowTyped(int id, const forms::ShownText& program, const std::string& text) override {
        shown[id] = program;
        texts[id] = text;
    }
    // The edit reads and checks the test's text as the program's variable
    // edit does, through the in-memory form.
    forms::FieldNumber ReadNumber(int id) const override { return Typed(id).ReadNumber(id); }
    int TestLimits(int id, bool parametric, std::string& message) const override {
        return Typed(id).TestLimits(id, parametric, message);
    }
    void FocusAndSelect(int id) override {
        focus.push_back(id);
        selectedText.push_back(id);
        m_edits.FocusAndSelect(id);
    }
    void SetStaticText(int id, const std::string& text) override { statics[id] = text; }
    void FocusControl(int id) override { focus.push_back(id); }
    void OpenResults(const std::function<void(framework::CResultsSet&)>& fill) override {
        auto set = std::make_unique<framework::CResultsSet>();
        fill(*set);
        opened.push_back(std::move(set));
    }

    bool Select(const std::string& name) {
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == name) {
                selected = static_cast<int>(i);
                return true;
            }
        return false;
    }
    // The edits as a form: the control that last took the focus.
    forms::testing::MemoryFormWindow& Edits() { return m_edits; }
    std::string BoundKey(int id) const {
        const auto it = bound.find(id);
        return it != bound.end() && it->second != nullptr ? it->second->key : std::string();
    }

    std::vector<std::string> names;
    int selected = -2;
    std::map<int, bool> checked;
    std::map<int, framework::CLimitedRealVariable*> bound;
    std::map<int, std::string> texts;
    std::map<int, forms::ShownText> shown;
    std::map<int, std::string> statics;
    std::vector<int> focus;
    // The edits that took the focus with their text selected.
    std::vector<int> selectedText;
    std::vector<std::unique_ptr<framework::CResultsSet>> opened;

private:
    // The form with what the program showed in the edit and the test's
    // text typed over it; an edit the test typed nothing into still shows
    // what the program showed there.
    forms::testing::MemoryFormWindow& Typed(int id) const {
        if (const auto program = shown.find(id); program != shown.end())
            m_edits.ShowNumber(id, program->second);
        m_edits.TypeKeepingShown(id, EditText(id));
        return m_edits;
    }

    mutable forms::testing::MemoryFormWindow m_edits{kPropertyEditsForm};
};

// The values of one column of the first table of a property-table set, one
// per point.
inline std::vector<double> ColumnValues(const framework::CResultsSet& set, const std::string& name) {
    std::vector<double> values;
    if (set.GetNodes().empty() || set.GetNodes()[0]->GetTables().empty())
        return values;
    for (const framework::ResultColumn& column : set.GetNodes()[0]->GetTables()[0]->GetColumns()) {
        const auto* reals = dynamic_cast<const framework::CRealResultVariable*>(column.variable.get());
        if (reals == nullptr || std::string(reals->GetName().c_str()) != name)
            continue;
        for (const auto& point : reals->GetCases())
            values.insert(values.end(), point.begin(), point.end());
    }
    return values;
}

}  // namespace fluids::testing
