#pragma once

// The coil dialog and the dialogs under it (its pressure losses, the
// correlations) and the plate pressure-loss dialog, as the one table test of
// options drives them (forms/testing/option_scene.h): each opened by its
// logic over the in-memory form and a new exchanger, in the International
// system of the staged unit systems (fin pitches and tube diameters in mm,
// capillary lengths in m, heat transfer coefficients in W/(m² K), the
// pressure-drop constants without a unit to four decimals), with the
// staged correlations catalogue. Every row is data: the choices of the
// form's option rows that show A's edit and B.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "components/catalogues_startup.h"
#include "components/correlations_database.h"
#include "components/heat_exchanger.h"
#include "components/material.h"
#include "dialogs/exchangers/coil_form.h"
#include "dialogs/exchangers/coil_logic.h"
#include "dialogs/exchangers/coil_press_loss_form.h"
#include "dialogs/exchangers/coil_press_loss_logic.h"
#include "dialogs/exchangers/correlations_form.h"
#include "dialogs/exchangers/correlations_logic.h"
#include "dialogs/exchangers/exchanger_type_entry.h"
#include "dialogs/exchangers/heat_exchanger_test_support.h"
#include "dialogs/exchangers/plate_press_loss_form.h"
#include "dialogs/exchangers/plate_press_loss_logic.h"
#include "dialogs/exchangers/testing/exchanger_record.h"
#include "forms/dialog_results.h"
#include "forms/testing/memory_form_window.h"
#include "forms/testing/option_scene.h"
#include "framework/context.h"
#include "framework/named_variable.h"
#include "framework/recording_presenter.h"
#include "testing/scoped_value.h"
#include "testing/temp_folder.h"

namespace exchangers::testing {

// The kinds CHeatExchanger::ChangeExchangerType takes.
inline constexpr int kCoilKind = 1;
inline constexpr int kPlatesKind = 4;

// The staged correlations catalogue, read once.
inline const components::CCorrelationsDatabase& StagedCorrelations() {
    static const components::CCorrelationsDatabase catalogue(std::filesystem::path(CALYX_DATA_DIR) / "bin" /
                                                             "correlations.cor");
    return catalogue;
}

// A scene's International units and the presenter that records its boxes.
class CoilSceneContext {
public:
    std::string LastBox() const { return LastBoxOf(m_presenter); }

private:
    framework::CUnitSystems m_units = StagedUnitSystem(0);
    framework::testing::RecordingPresenter m_presenter{false};
    framework::ScopedContext m_context{{.unitSystems = &m_units, .presenter = &m_presenter}};
};

// A dialog's logic over the in-memory form of its table and a new
// exchanger "HE1" of the kind, in the scene's units.
template <typename Logic>
class ExchangerOpened : public forms::testing::OpenedForm {
public:
    ExchangerOpened(const forms::Form& table, int kind) : m_form(table) { m_exchanger.ChangeExchangerType(kind); }

    forms::testing::MemoryFormWindow& Form() override { return m_form; }
    std::string Record() const override { return ExchangerRecord(m_exchanger); }
    std::string LastBox() const override { return m_scene.LastBox(); }

protected:
    CoilSceneContext m_scene;
    components::CHeatExchanger m_exchanger{"HE1"};
    forms::testing::MemoryFormWindow m_form;
    Logic m_logic{m_form};
};

// The coil pressure-loss dialog over a new coil: an evaporator's (the inlet
// side; its distributor stored) or a condenser's (the outlet side; none).
class CoilPressLossOpened : public ExchangerOpened<CoilPressLossLogic> {
public:
    explicit CoilPressLossOpened(bool evaporator)
        : ExchangerOpened(coil_press_loss_form::kCoilPressLossForm, kCoilKind) {
        m_exchanger.FindIntegerVariable("CoilCapTubeCheck")->value = evaporator ? 1 : 0;
        m_logic.OnInitDialog(m_exchanger, evaporator, false);
    }

    bool Ok() override { return m_logic.OnOk(); }
};

// The correlations dialog over a new coil working as a condenser on air,
// with "Constant" for the refrigerant's one-phase heat transfer and a
// correlation for every other quantity.
class CorrelationsOpened : public ExchangerOpened<CorrelationsLogic> {
public:
    CorrelationsOpened() : ExchangerOpened(correlations_form::kCorrelationsForm, kCoilKind) {
        m_exchanger.FindIntegerVariable("Type")->value = 0;
        StagedCorrelations().InitSelectionsIfUnset(m_exchanger);
        m_exchanger.FindIntegerVariable("HTCMonoCorr")->value = 0;
        m_logic.OnInitDialog(m_exchanger, StagedCorrelations());
    }

    bool Ok() override { return m_logic.OnOk(); }
};

// The coil dialog over a new coil "HE1", the role left open, in a folder of
// its own for the materials file, with the default materials and the
// staged correlations catalogue as the program's. Its sub-dialog is "Define
// Pressure Losses": a distributor ticked with a length of 0.5 m, then Ok
// and "Define Correlations" with a constant for the two-phase heat transfer,
// or the pressure losses' Cancel.
class CoilOpened : public forms::testing::OpenedForm, private CoilDialogs {
public:
    CoilOpened() {
        m_folder.Enter();
        m_exchanger.ChangeExchangerType(kCoilKind);
        components::theCorrelationsDatabase->InitSelectionsIfUnset(m_exchanger);
        m_entry.Enter(&m_exchanger, 2, nullptr, nullptr, false);
        m_logic.OnInitDialog();
    }

    forms::testing::MemoryFormWindow& Form() override { return m_form; }
    bool Ok() override { return m_logic.OnOk(); }
    // The dialog's Cancel writes the materials file before the form puts the
    // exchanger back.
    void Cancel() override {
        m_logic.OnCancel();
        m_form.Cancel();
    }
    std::string Record() const override { return ExchangerRecord(m_exchanger); }
    std::string LastBox() const override { return m_scene.LastBox(); }
    bool RunSubDialog(bool ok) override {
        m_subDialogOk = ok;
        m_logic.OnDefinePressureLosses();
        if (ok)
            m_logic.OnDefineCorrelations();
        return true;
    }

private:
    static std::unique_ptr<components::CMaterialList> DefaultMaterials() {
        auto list = std::make_unique<components::CMaterialList>("Materials List");
        components::AddDefaultMaterials(*list);
        return list;
    }

    int PressureLosses(components::CHeatExchanger& exchanger, int evaporator, bool parametric) override {
        using namespace coil_press_loss_form;
        forms::testing::MemoryFormWindow form(kCoilPressLossForm);
        CoilPressLossLogic logic(form);
        logic.OnInitDialog(exchanger, evaporator != 0, parametric);
        form.Choose({evaporator != 0 ? kInletCapillaryBox : kOutletCapillaryBox, 1});
        form.TypeKeepingShown(evaporator != 0 ? kInletLengthEdit : kOutletLengthEdit, "0.5");
        if (m_subDialogOk && logic.OnOk())
            return forms::kIdOk;
        form.Cancel();
        return forms::kIdCancel;
    }
    int Materials(int, const std::string&) override { return forms::kIdCancel; }
    int Correlations(components::CHeatExchanger& exchanger) override {
        using namespace correlations_form;
        forms::testing::MemoryFormWindow form(kCorrelationsForm);
        CorrelationsLogic logic(form);
        logic.OnInitDialog(exchanger, *components::theCorrelationsDatabase);
        form.Choose({kHtcTwoPhaseList, kConstantEntry});
        form.TypeKeepingShown(kHtcTwoPhaseEdit, "1500");
        return logic.OnOk() ? forms::kIdOk : forms::kIdCancel;
    }

    CoilSceneContext m_scene;
    calyx::testing::TempFolder m_folder{"coil-scene"};
    calyx::testing::ScopedValue<std::unique_ptr<components::CMaterialList>> m_materials{components::theMaterialList,
                                                                                        DefaultMaterials()};
    calyx::testing::ScopedValue<std::unique_ptr<components::CCorrelationsDatabase>> m_correlations{
        components::theCorrelationsDatabase,
        std::make_unique<components::CCorrelationsDatabase>(std::filesystem::path(CALYX_DATA_DIR) / "bin" /
                                                            "correlations.cor")};
    components::CHeatExchanger m_exchanger{"HE1"};
    ExchangerTypeEntry m_entry;
    std::vector<framework::DiameterEntry> m_sizes{{"1/2\"", 0.0127, 0.0008}};
    forms::testing::MemoryFormWindow m_form{coil_form::kCoilForm};
    CoilLogic m_logic{m_form, m_entry, m_sizes, *this};
    bool m_subDialogOk = true;
};

// The plate pressure-loss dialog over a new plate exchanger (no loss
// selected), working as an evaporator (the inlet distributor) or not.
class PlatePressLossOpened : public ExchangerOpened<PlatePressLossLogic> {
public:
    explicit PlatePressLossOpened(int evaporator)
        : ExchangerOpened(plate_press_loss_form::kPlatePressLossForm, kPlatesKind) {
        m_logic.OnInitDialog(m_exchanger, 0, evaporator);
    }

    bool Ok() override { return m_logic.OnOkButton(); }
};

// The rows, in display units. A box cleared or another correlation chosen
// shows no value of its own (B reads 0): what was typed under A is judged
// in A's view and stored as typed. Limits are the variables': a fin pitch,
// a capillary tube's diameter and length and every coefficient above 0, a
// port at most 1 m across, an orifice above 0.
inline std::vector<forms::testing::OptionSceneRow> CoilOptionScenes() {
    using forms::testing::ChoiceRow;
    using forms::testing::OpenedForm;
    using forms::testing::OptionSceneRow;
    const auto coil = [] { return std::unique_ptr<OpenedForm>(new CoilOpened()); };
    const auto losses = [](bool evaporator) {
        return [evaporator] { return std::unique_ptr<OpenedForm>(new CoilPressLossOpened(evaporator)); };
    };
    const auto correlations = [] { return std::unique_ptr<OpenedForm>(new CorrelationsOpened()); };
    const auto plateLosses = [](int evaporator) {
        return [evaporator] { return std::unique_ptr<OpenedForm>(new PlatePressLossOpened(evaporator)); };
    };

    std::vector<OptionSceneRow> rows = {
        ChoiceRow("CoilFinPitchOrDensity", coil_form::kCoilForm, coil,
                  {{{coil_form::kFinSpacingList, 0}}, coil_form::kFinSpacingEdit},
                  {{{coil_form::kFinSpacingList, 1}}, coil_form::kFinSpacingEdit},
                  {.typedA = "2.5",
                   .storedA = 0.0025,
                   .typedB = "14",
                   .storedB = 14,
                   .beyondA = "0",
                   .refusalA = "Fin Pitch must be greater than 0.000 mm.",
                   .subDialog = true}),
        ChoiceRow("CoilPressureLossesInletCapillaryTickedOrNot", coil_press_loss_form::kCoilPressLossForm,
                  losses(true),
                  {{{coil_press_loss_form::kInletCapillaryBox, 1}}, coil_press_loss_form::kInletLengthEdit},
                  {{{coil_press_loss_form::kInletCapillaryBox, 0}}, 0},
                  {.typedA = "0.8",
                   .storedA = 0.8,
                   .typedB = "",
                   .storedB = 0,
                   .beyondA = "-1",
                   .refusalA = "Capillary Tube Length must be greater than 0.000 m."}),
        ChoiceRow("CoilPressureLossesOutletCapillaryTickedOrNot", coil_press_loss_form::kCoilPressLossForm,
                  losses(false),
                  {{{coil_press_loss_form::kOutletCapillaryBox, 1}}, coil_press_loss_form::kOutletDiameterEdit},
                  {{{coil_press_loss_form::kOutletCapillaryBox, 0}}, 0},
                  {.typedA = "4.5",
                   .storedA = 0.0045,
                   .typedB = "",
                   .storedB = 0,
                   .beyondA = "0",
                   .refusalA = "Capillary Tube Diameter must be greater than 0.00 mm."}),
    };

    // Each quantity's constant under "Constant", or its first correlation.
    struct Constant {
        const char* name;
        int list;
        int edit;
        const char* refusal;
    };
    using namespace correlations_form;
    const Constant constants[] = {
        {"CorrelationsHtcOnePhaseConstantOrCorrelation", kHtcOnePhaseList, kHtcOnePhaseVapourEdit,
         "Vapour must be greater than 0.00 W/(m\xB2 K)."},
        {"CorrelationsHtcTwoPhaseConstantOrCorrelation", kHtcTwoPhaseList, kHtcTwoPhaseEdit,
         "Liquid must be greater than 0.00 W/(m\xB2 K)."},
        {"CorrelationsHtcSecondaryConstantOrCorrelation", kHtcSecondaryList, kHtcSecondarySecondEdit,
         "Wet must be greater than 0.00 W/(m\xB2 K)."},
        {"CorrelationsPdOnePhaseConstantOrCorrelation", kPdOnePhaseList, kPdOnePhaseVapourEdit,
         "Vapor must be greater than 0.0000."},
        {"CorrelationsPdTwoPhaseConstantOrCorrelation", kPdTwoPhaseList, kPdTwoPhaseEdit,
         "Liquid must be greater than 0.0000."},
        {"CorrelationsPdSecondaryConstantOrCorrelation", kPdSecondaryList, kPdSecondaryEdit,
         "Liquid must be greater than 0.0000."},
    };
    for (const Constant& constant : constants)
        rows.push_back(ChoiceRow(constant.name, kCorrelationsForm, correlations,
                                 {{{constant.list, kConstantEntry}}, constant.edit}, {{{constant.list, 1}}, 0},
                                 {.typedA = "1234",
                                  .storedA = 1234,
                                  .typedB = "",
                                  .storedB = 0,
                                  .beyondA = "-1",
                                  .refusalA = constant.refusal}));

    // Each loss's row: its box ticked shows its diameter.
    struct Loss {
        const char* name;
        int box;
        int diameter;
        int evaporator;
        const char* beyond;
        const char* refusal;
    };
    using namespace plate_press_loss_form;
    const Loss plateRows[] = {
        {"PlateLossesRefrigerantInletPortTickedOrNot", kLossRefInPortBox, kLossRefInPortDiameter, 0, "5000",
         "Inlet Port Diameter must be lower than 1000.000 mm."},
        {"PlateLossesInletDistributorTickedOrNot", kLossRefInDistBox, kLossRefInDistDiameter, 1, "0",
         "Distributor Orifice Diameter must be greater than 0.000 mm."},
        {"PlateLossesOutletDistributorTickedOrNot", kLossRefOutDistBox, kLossRefOutDistDiameter, 0, "0",
         "Distributor Orifice Diameter must be greater than 0.000 mm."},
        {"PlateLossesRefrigerantOutletPortTickedOrNot", kLossRefOutPortBox, kLossRefOutPortDiameter, 1, "5000",
         "Outlet Port Diameter must be lower than 1000.000 mm."},
        {"PlateLossesSecondaryInletPortTickedOrNot", kLossSecInPortBox, kLossSecInPortDiameter, 0, "0",
         "Inlet Secondary Port Diameter must be greater than 0.000 mm."},
        {"PlateLossesSecondaryOutletPortTickedOrNot", kLossSecOutPortBox, kLossSecOutPortDiameter, 1, "5000",
         "Outlet Secondary Port Diameter must be lower than 1000.000 mm."},
    };
    for (const Loss& loss : plateRows)
        rows.push_back(ChoiceRow(loss.name, kPlatePressLossForm, plateLosses(loss.evaporator),
                                 {{{loss.box, 1}}, loss.diameter}, {{{loss.box, 0}}, 0},
                                 {.typedA = "41",
                                  .storedA = 0.041,
                                  .typedB = "",
                                  .storedB = 0,
                                  .beyondA = loss.beyond,
                                  .refusalA = loss.refusal}));
    return rows;
}

}  // namespace exchangers::testing
