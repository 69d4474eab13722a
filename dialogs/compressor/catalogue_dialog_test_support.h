#pragma once

// The constant-efficiencies and single-point dialogs' logic over the
// in-memory form, a new compressor "C1" and the staged refrigerants (R134a,
// R22, R410A): what their tests share.

#include <memory>
#include <string>

#include "components/compressor.h"
#include "dialogs/compressor/catalogue_area.h"
#include "dialogs/compressor/comp_def_cons_eff_form.h"
#include "dialogs/compressor/comp_def_cons_eff_logic.h"
#include "dialogs/compressor/comp_def_sing_point_form.h"
#include "dialogs/compressor/comp_def_sing_point_logic.h"
#include "dialogs/compressor/compressor_def_logic.h"
#include "dialogs/compressor/dialog_test_support.h"
#include "fluids/staged_refrigerants_test_support.h"
#include "forms/testing/memory_form_window.h"
#include "framework/context.h"
#include "framework/named_variable.h"
#include "framework/recording_presenter.h"

namespace compressor::testing {

// Which of the two dialogs, with the keys of its catalogue variables.
struct CatalogueDialogKind {
    const char* name;
    const forms::Form* form;
    CatalogueArea area;
    int catalogueOption;
    int ownOption;  // the radio of the dialog's own form
    const char* mode;  // the integer variable of the two forms
    const char* refrigerant;
    const char* condition;
    // The six catalogue variables, in the order of the area's edits.
    const char* values[6];
    int model;  // the compressor's model the dialog defines (CETipoCompresor)
};

inline const CatalogueDialogKind kConstantEfficiencies = {
    "constant efficiencies",
    &comp_def_cons_eff_form::kConsEffForm,
    comp_def_cons_eff_form::kConsCatalogue,
    comp_def_cons_eff_form::kConsCatalogueOption,
    comp_def_cons_eff_form::kConstantOption,
    "CEConstantCompressor",
    "CERefrigerant",
    "CECondition",
    {"CECatEvapTemp", "CECatCondenTemp", "CECatSubcooling", "CECatCompSuperheat", "CECatCompRefCapacity",
     "CECatPowerInput"},
    kConstantModel};
inline const CatalogueDialogKind kSinglePoint = {"single point",
                                                 &comp_def_sing_point_form::kSingPointForm,
                                                 comp_def_sing_point_form::kSpCatalogue,
                                                 comp_def_sing_point_form::kSpCatalogueOption,
                                                 comp_def_sing_point_form::kPressureRatioOption,
                                                 "SPEffComp",
                                                 "SPRefrigerant",
                                                 "SPCondition",
                                                 {"SPCatEvapTemp", "SPCatCondTemp", "SPCatSubCooling",
                                                  "SPCatDataSuperHeat", "SPCatRefCapacity", "SPCatPowerInput"},
                                                 kSinglePointModel};
inline const CatalogueDialogKind* const kCatalogueDialogs[] = {&kConstantEfficiencies, &kSinglePoint};

// One of the two dialogs over a new compressor, in the system; its form is
// the catalogue form once Open is called with catalogue = true.
class CatalogueDialog {
public:
    CatalogueDialog(const CatalogueDialogKind& kind, int system)
        : kind(kind),
          context(
              {.unitSystems = const_cast<framework::CUnitSystems*>(&StagedUnits(system)), .presenter = &presenter}),
          form(*kind.form) {
        if (kind.form == &comp_def_cons_eff_form::kConsEffForm)
            m_constant = std::make_unique<CompDefConsEffLogic>(form, fluids::testing::StagedRefrigerants());
        else
            m_single = std::make_unique<CompDefSingPointLogic>(form, fluids::testing::StagedRefrigerants());
    }

    double& Real(const char* key) { return compressor.FindRealVariable(key)->value; }
    std::string& Text(const char* key) { return compressor.FindStringVariable(key)->value; }
    int& Integer(const char* key) { return compressor.FindIntegerVariable(key)->value; }

    void Open(bool catalogue, bool parametric = false) {
        Integer(kind.mode) = catalogue ? 1 : 0;
        if (m_constant)
            m_constant->OnInitDialog(compressor, parametric);
        else
            m_single->OnInitDialog(compressor, parametric);
    }
    // The engineer's choice of a condition (the form applies its rows).
    void SelectCondition(int index) { form.Choose({kind.area.conditionList, index}); }
    // The engineer's choice of the form: its own or the catalogue.
    void ChooseCatalogue(bool catalogue) {
        form.Choose({catalogue ? kind.catalogueOption : kind.ownOption});
    }
    bool Ok() { return m_constant ? m_constant->OnOk() : m_single->OnOk(); }
    // Cancel, Escape or the close box, as every dialog runs it.
    void Cancel() { form.Cancel(); }

    const CatalogueDialogKind& kind;
    framework::testing::RecordingPresenter presenter{false};
    framework::ScopedContext context;
    forms::testing::MemoryFormWindow form;
    components::CCompressor compressor{"C1"};

private:
    std::unique_ptr<CompDefConsEffLogic> m_constant;
    std::unique_ptr<CompDefSingPointLogic> m_single;
};

}  // namespace compressor::testing
