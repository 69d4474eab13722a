#include "components/materials_check.h"

#include "framework/context.h"
#include "framework/messages.h"
#include "framework/settings_files.h"

namespace components {
namespace {

constexpr const char* kLeadIn =
    "Some materials and/or insulations used in your cycle are not available in the materials and insulations "
    "lists. Do you want to add these materials and/or insulations to the lists? (If you click \"No\", these "
    "materials and/or insulations will be replaced with the defaults).\n";

std::string line(const std::string& name, const std::string& place, const std::string& defaultName) {
    return "- " + name + " in " + place + " (" + defaultName + " as default).\n";
}

struct MaterialKeys {
    const char* name;
    const char* conductivity;
    const char* roughness;
    const char* place;
    const char* defaultName;
};

void collectMaterial(CMaterialsCheck& check, framework::CComponent& component, const MaterialKeys& keys) {
    auto* name = component.FindStringVariable(keys.name);
    auto* conductivity = component.FindRealVariable(keys.conductivity);
    auto* roughness = component.FindRealVariable(keys.roughness);
    if (name == nullptr || conductivity == nullptr || roughness == nullptr)
        return;
    if (check.Materials().Contains(name->value))
        return;
    const CMaterial* defaultMaterial = check.Materials().Find(keys.defaultName);
    if (defaultMaterial == nullptr)
        return;
    check.AddMaterial(component.GetName() + keys.place, *name, *conductivity, *roughness, *defaultMaterial);
}

}  // namespace

CMaterialsCheck::CMaterialsCheck(CMaterialList& materials, CInsulationList& insulations)
    : m_materials(materials), m_insulations(insulations) {}

void CMaterialsCheck::AddMaterial(const std::string& place, framework::CStringVariable& nameVariable,
                                  framework::CRealVariable& conductivityVariable,
                                  framework::CRealVariable& roughnessVariable, const CMaterial& defaultMaterial) {
    m_missingMaterials.push_back(
        {place, &nameVariable, &conductivityVariable, &roughnessVariable, &defaultMaterial});
}

void CMaterialsCheck::AddInsulation(const std::string& place, framework::CStringVariable& nameVariable,
                                    framework::CRealVariable& conductivityVariable,
                                    const CInsulation& defaultInsulation) {
    m_missingInsulations.push_back({place, &nameVariable, &conductivityVariable, &defaultInsulation});
}

std::string CMaterialsCheck::BuildQuestion() const {
    std::string text = kLeadIn;
    text += "Materials:\n";
    for (const MissingMaterial& m : m_missingMaterials)
        text += line(m.nameVariable->value, m.place, m.defaultMaterial->GetName());
    if (m_missingMaterials.empty())
        text += "- None.\n";
    text += "Insulations:\n";
    for (const MissingInsulation& i : m_missingInsulations)
        text += line(i.nameVariable->value, i.place, i.defaultInsulation->GetName());
    if (m_missingInsulations.empty())
        text += "- None.";
    return text;
}

void CMaterialsCheck::AskAndResolve() {
    if (IsEmpty())
        return;
    const int answer =
        framework::CurrentPresenter().AskYesNo(framework::CurrentConfiguration().PROGRAMTITLE, BuildQuestion());
    if (answer == framework::kIdYes)
        AddToLists();
    else
        ReplaceWithDefaults();
}

void CMaterialsCheck::AddToLists() {
    for (const MissingMaterial& m : m_missingMaterials) {
        CMaterial record(m.nameVariable->value);
        record.FindRealVariable("ThermalConductivity")->SetValue(m.conductivityVariable->value);
        record.FindRealVariable("SupRugosity")->SetValue(m.roughnessVariable->value);
        m_materials.Add(record);
    }
    for (const MissingInsulation& i : m_missingInsulations) {
        CInsulation record(i.nameVariable->value);
        record.FindRealVariable("ThermalConductivity")->SetValue(i.conductivityVariable->value);
        m_insulations.Add(record);
    }
}

void CMaterialsCheck::ReplaceWithDefaults() {
    for (const MissingMaterial& m : m_missingMaterials) {
        m.nameVariable->SetValue(m.defaultMaterial->GetName());
        m.conductivityVariable->SetValue(m.defaultMaterial->FindRealVariable("ThermalConductivity")->value);
        m.roughnessVariable->SetValue(m.defaultMaterial->FindRealVariable("SupRugosity")->value);
    }
    for (const MissingInsulation& i : m_missingInsulations) {
        i.nameVariable->SetValue(i.defaultInsulation->GetName());
        i.conductivityVariable->SetValue(i.defaultInsulation->FindRealVariable("ThermalConductivity")->value);
    }
}

void CollectMissingCoilMaterials(CMaterialsCheck& check, std::span<framework::CComponent* const> exchangers) {
    for (framework::CComponent* exchanger : exchangers) {
        const auto* type = exchanger->FindStringVariable("ExchangerType");
        if (type == nullptr || type->value != "Coil")
            continue;
        collectMaterial(
            check, *exchanger,
            {"CoilTubeMaterial", "CoilTubeMatThermCond", "CoilTubeMatSupRugosity", " HE Tube", "Copper"});
        collectMaterial(
            check, *exchanger,
            {"CoilFinMaterial", "CoilFinMatThermCond", "CoilFinMatSupRugosity", " HE Fin", "Aluminium"});
    }
}

void CollectMissingPipeMaterials(CMaterialsCheck& check, std::span<framework::CComponent* const> pipes) {
    for (framework::CComponent* pipe : pipes) {
        collectMaterial(check, *pipe, {"Material", "ThermalConductivity", "SupRugosity", " Pipe", "Copper"});
        auto* insulation = pipe->FindStringVariable("Insulation");
        auto* conductivity = pipe->FindRealVariable("InsThermalConductivity");
        if (insulation == nullptr || conductivity == nullptr || check.Insulations().Contains(insulation->value))
            continue;
        const CInsulation* defaultInsulation = check.Insulations().Find("Default");
        if (defaultInsulation != nullptr)
            check.AddInsulation(pipe->GetName() + " Pipe", *insulation, *conductivity, *defaultInsulation);
    }
}

}  // namespace components
