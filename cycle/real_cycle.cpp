/*
 * Keeps the inputs of a working cycle: its own variables, defined from constant tables, and the
 * pipes, tubes, accessories and lists of compressors and exchangers it owns. Choices are stored as
 * text or integer variables, and the current condenser, evaporator and compressor as names, so
 * every query reads the choice or looks the name up afresh instead of holding a pointer. The
 * constructor defines the variables, then the tables and components, then the index that the
 * active-variable query walks. That query decides which inputs count, and the case count and the
 * search for varied but unused variables build on it. Whole cycles are either copied component by
 * component or exchanged by swapping.
 */
#include "cycle/real_cycle.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <utility>

#include "auxiliary/shared/unit_kinds.h"
#include "framework/context.h"
#include "framework/settings_files.h"
#include "framework/unit_systems.h"
#include "framework/variable_label_less.h"

namespace cycle {
namespace {

using framework::IntegerDefinition;
using framework::RealDefinition;
using framework::TextDefinition;
using framework::VariableEntry;

using auxiliary::kUnitMass;

using auxiliary::kUnitTemperature;
using auxiliary::kUnitTemperatureDifference;

using auxiliary::kUnitVolume;

// Stands for "no bound" in the limits below; as an excluded maximum it still admits every smaller
// double.
constexpr double kMax = std::numeric_limits<double>::max();

// The two booleans say whether each end is itself refused: range(0.0, 40.0, false, true) accepts 0
// but not 40.
constexpr framework::VariableLimits<double> range(double min, double max, bool minExclusive, bool maxExclusive) {
    return {.hardMin = min, .hardMax = max, .minExclusive = minExclusive, .maxExclusive = maxExclusive};
}
constexpr framework::VariableFlags kPositive{.parametric = true, .decimals = true};
// Used by the two temperatures; the suction temperature has no lower bound at all (-kMax), so its
// sign must be enterable.
constexpr framework::VariableFlags kSigned{.parametric = true, .decimals = true, .negative = true};

// The keys are also matched as plain strings in GetActiveVariables, and the first three and
// RealCycSuperheat double as values of the outlet and device choices. A key renamed here must be
// renamed there and in DefineTables too, or its variable never becomes active.
const RealDefinition kCycleReals[] = {
    {.key = "RealCycSubcooling",
     .label = "Subcooling",
     .unit = kUnitTemperatureDifference,
     .init = 5.0,
     .limits = range(0.0, 40.0, false, true),
     .flags = kPositive},
    {.key = "RealCycLiqReceiver",
     .label = "Liquid receiver",
     .unit = kUnitVolume,
     .init = 0.005,
     .limits = range(0.0, kMax, true, true),
     .flags = kPositive},
    {.key = "RealCycRefCharge",
     .label = "Refrigerant charge",
     .unit = kUnitMass,
     .init = 5.0,
     .limits = range(0.0, kMax, true, true),
     .flags = kPositive},
    {.key = "RealCycSuperheat",
     .label = "Superheat",
     .unit = kUnitTemperatureDifference,
     .init = 5.0,
     .limits = range(0.0, kMax, false, true),
     .flags = kPositive},
    {.key = "AccExpValvInletFixedTemp",
     .label = "Fixed Temperature",
     .unit = kUnitTemperature,
     .init = 315.15,
     .limits = range(176.8, 473.15, true, true),
     .flags = kSigned},
    {.key = "AccExpValvInletAddSc",
     .label = "Additional Subcooling",
     .unit = kUnitTemperatureDifference,
     .init = 0.0,
     .limits = range(0.0, 40.0, false, true),
     .flags = kPositive},
    {.key = "AccCompressorInletSuctionTemperature",
     .label = "Suction Temperature",
     .unit = kUnitTemperature,
     .init = 280.15,
     .limits = range(-kMax, 377.5, true, true),
     .flags = kSigned},
    {.key = "AccCompressorInletAdditionalSuperheat",
     .label = "Additional Superheat",
     .unit = kUnitTemperatureDifference,
     .init = 0.0,
     .limits = range(0.0, 10.0, false, true),
     .flags = kPositive},
};

// For AccExpValv and AccCompInlet, 0 selects the fixed temperature and 1 the added subcooling or
// superheat; both start at 1, where the added amount is 0.0 K of difference.
const IntegerDefinition kCycleIntegers[] = {
    {.key = "RealCycleParametric", .label = "Enable Parametrics", .init = 0},
    {.key = "AccUsePipes", .label = "Pipes", .init = 0},
    {.key = "AccExpValv", .label = "Accesories Exp Valve", .init = 1},
    {.key = "AccCompInlet", .label = "Accesories Compressor Inlet", .init = 1},
    {.key = "AccUseLiquidSuct", .label = "Liquid to Suction HE", .init = 0},
    {.key = "AccUse4waysvale", .label = "4-ways Valve", .init = 0},
};

// The outlet and device texts hold the key of the chosen option, not its label. The three Current
// texts hold the name of a list member, and an empty one means that none is chosen.
const TextDefinition kCycleTexts[] = {
    {.key = "RealCycleRefrigerant",
     .label = "Refrigerant",
     .init = "R22",
     .flags = {.parametric = true, .freeText = true}},
    {.key = "RealCycleCondenserOutlet", .label = "", .init = "RealCycSubcooling", .flags = {.freeText = true}},
    {.key = "RealCycleExpansionDevice", .label = "", .init = "RealCycSuperheat", .flags = {.freeText = true}},
    {.key = "CurrentCompressor", .label = "", .init = "", .flags = {.freeText = true}},
    {.key = "CurrentEvaporator", .label = "", .init = "", .flags = {.freeText = true}},
    {.key = "CurrentCondenser", .label = "", .init = "", .flags = {.freeText = true}},
    {.key = "LoadFileName", .label = "", .init = "", .flags = {.freeText = true}},
    {.key = "LoadFilePath", .label = "", .init = "", .flags = {.freeText = true}},
};

// One pipe size with a text for each of the two unit systems; the dimensions are in metres
// whichever text is shown.
struct TubeSize {
    const char* metricText;
    const char* inchText;
    double outerDiameter;  // m
    double wallThickness;  // m
};

// Ordered by rising outer diameter, the order in which the options are offered. The metric text
// gives millimetres while the number beside it is in metres: "9.52 (3/8'')" goes with 0.00952.
const TubeSize kTubeSizes[] = {
    {"3.18 (1/8'')", "(1/8'')", 0.00318, 0.000762},    {"4.75 (3/16'')", "(3/16'')", 0.00475, 0.000762},
    {"6.35 (1/4'')", "(1/4'')", 0.00635, 0.000762},    {"7.92 (5/16'')", "(5/16'')", 0.00792, 0.000813},
    {"9.52 (3/8'')", "(3/8'')", 0.00952, 0.000813},    {"12.70 (1/2'')", "(1/2'')", 0.0127, 0.000813},
    {"15.90 (5/8'')", "(5/8'')", 0.0159, 0.000889},    {"19.10 (3/4'')", "(3/4'')", 0.0191, 0.00107},
    {"22.20 (7/8'')", "(7/8'')", 0.0222, 0.00114},     {"28.60 (1 1/8'')", "(1 1/8'')", 0.0286, 0.00127},
    {"34.90 (1 3/8'')", "(1 3/8'')", 0.0349, 0.0014},  {"41.30 (1 5/8'')", "(1 5/8'')", 0.0413, 0.00152},
    {"54.00 (2 1/8'')", "(2 1/8'')", 0.054, 0.00178},  {"66.70 (2 5/8'')", "(2 5/8'')", 0.0667, 0.00203},
    {"79.40 (3 1/8'')", "(3 1/8'')", 0.0794, 0.00229}, {"92.10 (3 5/8'')", "(3 5/8'')", 0.0921, 0.00254},
    {"105.00 (4 1/8'')", "(4 1/8'')", 0.105, 0.00279},
};

// The three pipes are of one class and differ in what their "Extra" variable means, so each gets
// its own label for it. Only the label changes; the key stays "Extra" for all lookups.
std::unique_ptr<components::CPipe> makePipe(const char* name, const char* extraLabel) {
    auto pipe = std::make_unique<components::CPipe>(name);
    if (framework::CRealVariable* extra = pipe->FindRealVariable("Extra"))
        extra->SetLabel(extraLabel);
    return pipe;
}

// Looks only at variables the component reports as active, so a variable left varied under an
// abandoned choice does not count. Null yields false, which lets callers put null in place of a
// part that is not in use.
bool hasVaried(const framework::CComponent* component) {
    if (component == nullptr)
        return false;
    std::vector<VariableEntry> active;
    component->GetActiveVariables(active);
    return std::any_of(active.begin(), active.end(), [](const VariableEntry& e) { return e.variable->varied; });
}

}  // namespace

// The index is rebuilt last, once all three kinds of variables exist, because GetActiveVariables
// finds the cycle's own variables only through it. Virtual calls made here run this class's
// versions, even when a derived class is being built.
CRealCycle::CRealCycle(const std::string& name) : CStudyCase(name) {
    DefineRealVariables();
    DefineIntegerVariables();
    DefineStringVariables();
    DefineTables();
    RebuildIndex();
}

// Releases the components in a fixed order, which differs from the reverse order of declaration
// that the compiler would use by itself. The remaining members follow when the body has ended.
CRealCycle::~CRealCycle() {
    m_suctionPipe.reset();
    m_liquidPipe.reset();
    m_dischargePipe.reset();
    m_exchangers.reset();
    m_compressors.reset();
    m_capillaryTube.reset();
    m_shortTube.reset();
    m_liquidSuction.reset();
    m_fourWayValve.reset();
}

// The base class's definitions come first, here and in the integer and text versions, and the
// cycle's own are added to them.
void CRealCycle::DefineRealVariables() {
    CComponent::DefineRealVariables();
    for (const RealDefinition& definition : kCycleReals)
        DefineLimitedReal(definition);
}

void CRealCycle::DefineIntegerVariables() {
    CComponent::DefineIntegerVariables();
    for (const IntegerDefinition& definition : kCycleIntegers)
        DefineInteger(definition);
}

void CRealCycle::DefineStringVariables() {
    CComponent::DefineStringVariables();
    for (const TextDefinition& definition : kCycleTexts)
        DefineText(definition);
}

// Builds the option tables and replaces every component with a new one, so a repeated call
// discards the lists' members and makes pointers from the getters dangle. The outcome depends on
// the configuration and the unit system at the time of the call.
void CRealCycle::DefineTables() {
    m_condenserOutlets = {{"RealCycSubcooling", "Subcooling"},
                          {"RealCycLiqReceiver", "Liquid Receiver"},
                          {"RealCycRefCharge", "Refrigerant Charge"}};
    m_expansionDevices = {{"RealCycSuperheat", "Superheat"}};
    // The settings decide only whether the two tubes are offered as devices. The tube objects are
    // created below in either case, since other methods use them without a null check.
    const framework::CConfiguration& configuration = framework::CurrentConfiguration();
    if (configuration.SHOWCAPILLARYTUBE == 1)
        m_expansionDevices.emplace_back("RealCycCapTube", "Capillary Tube");
    if (configuration.SHOWSHORTTUBE == 1)
        m_expansionDevices.emplace_back("RealCycShortTube", "Short Tube");

    // The other two tables are assigned whole, but this one is filled by appending, so without the
    // clear a second call would double its entries.
    m_tubeSizes.clear();
    const int system = framework::CurrentUnitSystems().GetCurrentSystem();
    // System 0 shows the metric texts and system 1 the inch texts; under any other system the
    // table stays empty.
    if (system == 0 || system == 1) {
        for (const TubeSize& size : kTubeSizes)
            m_tubeSizes.push_back(
                {system == 0 ? size.metricText : size.inchText, size.outerDiameter, size.wallThickness});
    }

    m_dischargePipe = makePipe("Discharge", "Desuperheat");
    m_liquidPipe = makePipe("Liquid", "Extra SC");
    m_suctionPipe = makePipe("Suction", "Extra SH");
    m_liquidSuction = std::make_unique<components::CLiquidSuctionExchanger>("LiquidSuction");
    m_fourWayValve = std::make_unique<components::CFourWayValve>("4waysvalve");
    m_compressors = std::make_unique<CCompressorList>("Compressors List");
    m_exchangers = std::make_unique<CExchangerList>("Exchangers List");
    SetResults(nullptr);
    m_capillaryTube = std::make_unique<components::CCapillaryTube>("Capillary");
    m_shortTube = std::make_unique<components::CShortTube>("Short");
    m_inactiveVaried.clear();
}

// A missing variable and an empty text give the same result, so callers need only one test for
// "nothing chosen".
std::string CRealCycle::Text(const char* key) const {
    const framework::CStringVariable* v = FindStringVariable(key);
    return v == nullptr ? std::string() : v->value;
}

// Returns -1 when the variable is missing, which equals neither of the choices 0 and 1.
int CRealCycle::Choice(const char* key) const {
    const framework::CIntegerVariable* v = FindIntegerVariable(key);
    return v == nullptr ? -1 : framework::CurrentUnitSystems().IntToDisplay(v->value, auxiliary::kUnitNone);
}

// Condensers and evaporators share one list, and the name alone decides here; the member's type is
// not checked. The list keeps ownership of what is returned.
components::CHeatExchanger* CRealCycle::GetCurrentCondenser() const {
    const std::string name = Text("CurrentCondenser");
    return name.empty() ? nullptr : m_exchangers->Find(name);
}

components::CHeatExchanger* CRealCycle::GetCurrentEvaporator() const {
    const std::string name = Text("CurrentEvaporator");
    return name.empty() ? nullptr : m_exchangers->Find(name);
}

components::CCompressor* CRealCycle::GetCurrentCompressor() const {
    const std::string name = Text("CurrentCompressor");
    return name.empty() ? nullptr : m_compressors->Find(name);
}

// The name is stored without looking it up, so it may be set before the member exists; until then
// the getter finds nothing. The variable itself must already be defined, as the pointer is used
// unchecked. The same holds for the setters that follow.
void CRealCycle::SetCurrentCondenser(const std::string& name) {
    FindStringVariable("CurrentCondenser")->SetValue(name);
}
void CRealCycle::SetCurrentEvaporator(const std::string& name) {
    FindStringVariable("CurrentEvaporator")->SetValue(name);
}
void CRealCycle::SetCurrentCompressor(const std::string& name) {
    FindStringVariable("CurrentCompressor")->SetValue(name);
}
// Takes a key such as "RealCycCapTube", not the label "Capillary Tube". A key that matches no
// device makes no device variable active.
void CRealCycle::SetExpansionDevice(const std::string& key) {
    FindStringVariable("RealCycleExpansionDevice")->SetValue(key);
}
void CRealCycle::SetCondenserOutlet(const std::string& key) {
    FindStringVariable("RealCycleCondenserOutlet")->SetValue(key);
}

// Replaces the content of the list passed in. The entries point at variables owned by the cycle
// and its tubes, so they are good only as long as those objects live. With the initial values five
// are active: refrigerant, subcooling, superheat, additional subcooling and additional superheat.
void CRealCycle::GetActiveVariables(std::vector<VariableEntry>& out) const {
    out.clear();
    const std::string outlet = Text("RealCycleCondenserOutlet");
    const std::string device = Text("RealCycleExpansionDevice");
    const int usePipes = Choice("AccUsePipes");
    const int valveInlet = Choice("AccExpValv");
    const int compressorInlet = Choice("AccCompInlet");
    const auto active = [&](std::string_view key) {
        if (key == "RealCycleRefrigerant")
            return true;
        // The value of the outlet choice is itself a variable's key, so a plain comparison
        // activates exactly the one chosen.
        if (key == "RealCycSubcooling" || key == "RealCycLiqReceiver" || key == "RealCycRefCharge")
            return outlet == key;
        if (key == "RealCycSuperheat")
            return device == "RealCycSuperheat";
        // With pipes in use, the conditions at the valve and compressor inlets drop out. The test
        // has to stay below the refrigerant, outlet and superheat tests, which hold with or
        // without pipes.
        if (usePipes != 0)
            return false;
        if (key == "AccExpValvInletFixedTemp")
            return valveInlet == 0;
        if (key == "AccExpValvInletAddSc")
            return valveInlet == 1;
        if (key == "AccCompressorInletSuctionTemperature")
            return compressorInlet == 0;
        if (key == "AccCompressorInletAdditionalSuperheat")
            return compressorInlet == 1;
        return false;
    };
    for (const VariableEntry& entry : index) {
        if (active(entry.variable->key))
            out.push_back(entry);
    }
    // Sorting comes before the tube variables are added, so these stay at the end in the order
    // written below; the stable sort keeps equal labels in index order.
    std::stable_sort(out.begin(), out.end(), framework::CVariableLabelLess{});

    if (device == "RealCycCapTube") {
        out.push_back({m_capillaryTube->FindRealVariable("CapTubeLength"), framework::kRealKind});
        out.push_back({m_capillaryTube->FindRealVariable("CapTubeDiameter"), framework::kRealKind});
        out.push_back({m_capillaryTube->FindIntegerVariable("NumberTubes"), framework::kIntegerKind});
    } else if (device == "RealCycShortTube") {
        out.push_back({m_shortTube->FindRealVariable("ShortTubeDiameter"), framework::kRealKind});
        out.push_back({m_shortTube->FindRealVariable("ShortTubeLength"), framework::kRealKind});
    }
}

void CRealCycle::SetCaseCount(int count) {
    framework::CComponent* const parts[] = {GetCurrentEvaporator(), GetCurrentCondenser(), GetCurrentCompressor(),
                                            m_dischargePipe.get(),  m_liquidPipe.get(),    m_suctionPipe.get(),
                                            m_liquidSuction.get(),  m_fourWayValve.get()};
    // Any of the three current components may be null when its name is empty or unknown, and is
    // then skipped.
    for (framework::CComponent* part : parts) {
        if (part != nullptr)
            part->SetCaseCount(count);
    }
    CComponent::SetCaseCount(count);
}

// Two conditions must hold for more than one case: parametrics are switched on, and some listed
// part has an active varied variable. The number itself comes from the cycle's own variables,
// which SetCaseCount keeps in step with the parts.
int CRealCycle::GetCaseCount() const {
    if (Choice("RealCycleParametric") == 0)
        return 1;
    // Pipes that are not in use are passed as null, so a variable left varied in one of them
    // cannot raise the count.
    const bool pipes = Choice("AccUsePipes") == 1;
    const framework::CComponent* const parts[] = {GetCurrentCompressor(),
                                                  GetCurrentCondenser(),
                                                  GetCurrentEvaporator(),
                                                  pipes ? m_dischargePipe.get() : nullptr,
                                                  pipes ? m_liquidPipe.get() : nullptr,
                                                  pipes ? m_suctionPipe.get() : nullptr,
                                                  m_capillaryTube.get(),
                                                  m_shortTube.get(),
                                                  this};
    if (std::none_of(std::begin(parts), std::end(parts), hasVaried))
        return 1;
    return CComponent::GetCaseCount();
}

// Appends without clearing, unlike GetActiveVariables, so a caller reusing a list must empty it
// first.
void CRealCycle::GetInactiveVariedVariables(std::vector<VariableEntry>& out) const {
    const framework::CComponent* const parts[] = {GetCurrentCondenser(),
                                                  GetCurrentEvaporator(),
                                                  GetCurrentCompressor(),
                                                  m_liquidPipe.get(),
                                                  m_suctionPipe.get(),
                                                  m_dischargePipe.get(),
                                                  this};
    for (const framework::CComponent* part : parts) {
        if (part != nullptr)
            part->GetInactiveParametricVariables(out);
    }
    // The tubes are checked by hand against the active list because whether their variables are
    // used depends on the cycle's device choice. If CapTubeLength is varied and the device is then
    // changed to RealCycShortTube, it is no longer in the active list and is appended here.
    std::vector<VariableEntry> active;
    GetActiveVariables(active);
    const VariableEntry tubes[] = {
        {m_capillaryTube->FindRealVariable("CapTubeLength"), framework::kRealKind},
        {m_capillaryTube->FindRealVariable("CapTubeDiameter"), framework::kRealKind},
        {m_capillaryTube->FindIntegerVariable("NumberTubes"), framework::kIntegerKind},
        {m_shortTube->FindRealVariable("ShortTubeDiameter"), framework::kRealKind},
        {m_shortTube->FindRealVariable("ShortTubeLength"), framework::kRealKind},
    };
    for (const VariableEntry& tube : tubes) {
        if (tube.variable == nullptr || !tube.variable->varied)
            continue;
        // Matches by key rather than by address, which works because the five tube keys differ
        // from one another and from the cycle's own.
        const bool isActive = std::any_of(active.begin(), active.end(), [&](const VariableEntry& e) {
            return e.variable->key == tube.variable->key;
        });
        if (!isActive)
            out.push_back(tube);
    }
}

namespace {

// Exchangers of the other type, or without a "Type" variable, are left alone. The current
// exchanger is in the list too and is not excluded, so it may receive its own values.
void propagateToType(const CExchangerList& list, const components::CHeatExchanger* current, int type) {
    if (current == nullptr)
        return;
    for (const auto& exchanger : list.GetElements()) {
        const framework::CIntegerVariable* kind = exchanger->FindIntegerVariable("Type");
        if (kind != nullptr && kind->value == type)
            exchanger->TransferParametricValues(*current);
    }
}

}  // namespace

// Type 0 marks the condensers and type 1 the evaporators in the shared list.
void CRealCycle::PropagateCondenserParametrics() { propagateToType(*m_exchangers, GetCurrentCondenser(), 0); }

void CRealCycle::PropagateEvaporatorParametrics() { propagateToType(*m_exchangers, GetCurrentEvaporator(), 1); }

// The compressors have a list to themselves, so no type test is needed and every member takes the
// settings.
void CRealCycle::PropagateCompressorParametrics() {
    const components::CCompressor* current = GetCurrentCompressor();
    if (current == nullptr)
        return;
    for (const auto& compressor : m_compressors->GetElements())
        compressor->TransferParametricValues(*current);
}

// Each component is copied into the existing object rather than replaced, so pointers to this
// cycle's pipes, tubes and accessories stay valid. Both lists are copied along with the variables,
// so that the current names find their members in this cycle's own lists.
void CRealCycle::CopyAll(const CRealCycle& other) {
    if (&other == this)
        return;
    CopyFrom(other);
    m_suctionPipe->CopyFrom(*other.m_suctionPipe);
    m_liquidPipe->CopyFrom(*other.m_liquidPipe);
    m_dischargePipe->CopyFrom(*other.m_dischargePipe);
    m_capillaryTube->CopyFrom(*other.m_capillaryTube);
    m_shortTube->CopyFrom(*other.m_shortTube);
    // The accessories are the only parts of the other cycle that may be null; this cycle then
    // keeps its own.
    if (other.m_liquidSuction != nullptr)
        m_liquidSuction->CopyFrom(*other.m_liquidSuction);
    if (other.m_fourWayValve != nullptr)
        m_fourWayValve->CopyFrom(*other.m_fourWayValve);
    m_exchangers->CopyFrom(*other.m_exchangers);
    m_compressors->CopyFrom(*other.m_compressors);
    CopyResultsFrom(other);
}

// After the exchange the other cycle holds this one's former content and frees it when it is
// destroyed. This lets a loader build a fresh cycle first and commit it in one step that cannot
// throw.
void CRealCycle::TakeOver(CRealCycle& other) noexcept {
    std::swap(realVariables, other.realVariables);
    std::swap(integerVariables, other.integerVariables);
    std::swap(stringVariables, other.stringVariables);
    std::swap(parametricVariables, other.parametricVariables);
    // The index entries point at the variables, so the index has to change sides together with the
    // containers above; otherwise each cycle would list the other's variables.
    std::swap(index, other.index);
    std::swap(m_condenserOutlets, other.m_condenserOutlets);
    std::swap(m_expansionDevices, other.m_expansionDevices);
    std::swap(m_tubeSizes, other.m_tubeSizes);
    std::swap(m_inactiveVaried, other.m_inactiveVaried);
    TakeOverMembers(other);
}

// Only ownership changes hands and no component moves in memory. A pointer fetched earlier, say
// from GetLiquidPipe, therefore still works but now belongs to the other cycle.
void CRealCycle::TakeOverMembers(CRealCycle& other) noexcept {
    std::swap(m_dischargePipe, other.m_dischargePipe);
    std::swap(m_liquidPipe, other.m_liquidPipe);
    std::swap(m_suctionPipe, other.m_suctionPipe);
    std::swap(m_liquidSuction, other.m_liquidSuction);
    std::swap(m_fourWayValve, other.m_fourWayValve);
    std::swap(m_compressors, other.m_compressors);
    std::swap(m_exchangers, other.m_exchangers);
    SwapResults(other);
    std::swap(m_capillaryTube, other.m_capillaryTube);
    std::swap(m_shortTube, other.m_shortTube);
}

void CRealCycle::AppendVariablesToGroup(std::vector<framework::ParameterGroup>& groups) const {
    // Appends a group, lets the components fill it and puts each one's
    // prefix before the labels it added.
    const auto addGroup = [&groups](
                              const char* caption,
                              std::initializer_list<std::pair<const framework::CComponent*, const char*>> parts) {
        groups.emplace_back();
        for (const auto& [component, prefix] : parts) {
            // Remembers how many labels earlier parts have left in this group, so that each prefix
            // reaches only its own part's labels. If the liquid pipe adds three, the suction
            // pipe's prefixes start at index 3.
            const std::size_t first = groups.back().labels.size();
            if (component != nullptr)
                component->AppendVariablesToGroup(groups);
            // The reference is taken only after the component's call, which receives the whole
            // vector and could make it reallocate.
            std::vector<std::string>& labels = groups.back().labels;
            for (std::size_t i = first; i < labels.size(); ++i)
                labels[i] = prefix + labels[i];
        }
        groups.back().caption = caption;
    };
    // A group is added even when there is no current component; it then has its caption and no
    // labels, and the later groups keep their positions.
    addGroup("Condenser", {{GetCurrentCondenser(), "Cond. "}});
    addGroup("Evaporator", {{GetCurrentEvaporator(), "Evap. "}});
    addGroup("Compressor", {{GetCurrentCompressor(), ""}});
    // Without pipes this group is absent altogether, so "Working Conditions" is the fourth group
    // appended instead of the fifth.
    if (Choice("AccUsePipes") == 1)
        addGroup("Pipes", {{m_liquidPipe.get(), "Liquid Pipe "},
                           {m_suctionPipe.get(), "Suction Pipe "},
                           {m_dischargePipe.get(), "Discharge Pipe "}});
    groups.emplace_back();
    // The qualified call runs the base version for the cycle's own variables; an unqualified one
    // would call this method again without end.
    CComponent::AppendVariablesToGroup(groups);
    groups.back().caption = "Working Conditions";
}

}  // namespace cycle
