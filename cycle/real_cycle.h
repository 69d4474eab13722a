#pragma once

// The case object of a working-cycle study: refrigerant, the condition at the
// condenser outlet, the expansion device, the accessories in use and the
// conditions at the valve inlet and the compressor inlet, plus the components
// that make up the cycle (the compressors and heat exchangers defined for it,
// of which one compressor, one condenser and one evaporator are current by
// name, three pipes, a capillary tube, a short tube, a liquid-suction
// exchanger and a four-way valve) and any results stored with its document.
// No solver exists for it: the working cycle writes no engine input.

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "components/capillary_tube.h"
#include "components/four_way_valve.h"
#include "components/liquid_suction_exchanger.h"
#include "components/pipe.h"
#include "components/short_tube.h"
#include "cycle/real_cycle_lists.h"
#include "framework/comparison_predicates.h"
#include "framework/study_case.h"

namespace cycle {

class CRealCycle : public framework::CStudyCase {
public:
    static constexpr const char* kDefaultName = "Working Cycle";

    explicit CRealCycle(const std::string& name = kDefaultName);
    ~CRealCycle() override;

    // The cycle's own variables, the pipes, the tubes, the accessories, both
    // lists (members copied, not shared) and the results (copied, or dropped
    // when the other holds none).
    void CopyAll(const CRealCycle& other);

    // The cycle's variables that the current choices use, by label, then the
    // variables of the capillary or short tube when that is the device.
    void GetActiveVariables(std::vector<framework::VariableEntry>& out) const override;
    // The cycle's own variables, the three pipes, both lists, the tubes and
    // the accessories.
    void SaveInputsToArchive(platform::ArchiveWriter& ar,
                             std::initializer_list<std::string_view> leftOut) const override;
    // Reads a document of any later layout whole before anything changes.
    // Refused with CCalyxException code 1 ("This Cycle file is corrupted.
    // The data shown may be incorrect.") and the cycle unchanged: the
    // version "2.15" in the current layout, a record of which no key is a
    // cycle's, and bytes after the last item (the lists below "3.01", else
    // a flag without results); a document that ends early throws
    // platform::ArchiveError, also leaving the cycle as it was. Results that
    // cannot be read are dropped and the rest taken: CCalyxException code 0.
    void LoadFromArchive(platform::ArchiveReader& ar) override;
    // Files of the oldest layout ("Version 2.15", after that marker): read
    // whole, converted into a fresh cycle and taken over only when both
    // succeeded; any failure leaves this cycle as it was and throws
    // CCalyxException("The old versions of Working Cycle files cannot be
    // loaded.", 1).
    void LoadLegacyArchive(platform::ArchiveReader& ar) override;
    // The count reaches the current evaporator, condenser and compressor, the
    // pipes, the accessories and the cycle's own variables, not the tubes.
    void SetCaseCount(int count) override;
    // "Condenser", "Evaporator", "Compressor", "Pipes" (only with pipes in
    // use) and "Working Conditions".
    void AppendVariablesToGroup(std::vector<framework::ParameterGroup>& groups) const override;
    void DefineRealVariables() override;
    void DefineIntegerVariables() override;
    void DefineStringVariables() override;
    void DefineTables() override;

    void SetCurrentCondenser(const std::string& name);
    void SetCurrentEvaporator(const std::string& name);
    void SetCurrentCompressor(const std::string& name);
    void SetExpansionDevice(const std::string& key);
    void SetCondenserOutlet(const std::string& key);

    // 1 without parametrics or when nothing in use is varied; otherwise the
    // case count of the cycle's own variables.
    int GetCaseCount() const;
    // Appends the varied variables that the current choices no longer use.
    void GetInactiveVariedVariables(std::vector<framework::VariableEntry>& out) const;
    // Every condenser (evaporator, compressor) takes the current one's
    // parametric settings, so that it keeps them when it becomes current.
    void PropagateCondenserParametrics();
    void PropagateEvaporatorParametrics();
    void PropagateCompressorParametrics();

    // The current components by name; null when the name is empty or names
    // no member.
    components::CHeatExchanger* GetCurrentCondenser() const;
    components::CHeatExchanger* GetCurrentEvaporator() const;
    components::CCompressor* GetCurrentCompressor() const;

    const std::vector<framework::KeyLabelPair>& GetCondenserOutletOptions() const { return m_condenserOutlets; }
    const std::vector<framework::KeyLabelPair>& GetExpansionDeviceOptions() const { return m_expansionDevices; }
    const std::vector<framework::DiameterEntry>& GetTubeSizes() const { return m_tubeSizes; }
    components::CPipe* GetDischargePipe() const { return m_dischargePipe.get(); }
    components::CPipe* GetLiquidPipe() const { return m_liquidPipe.get(); }
    components::CPipe* GetSuctionPipe() const { return m_suctionPipe.get(); }
    components::CLiquidSuctionExchanger* GetLiquidSuction() const { return m_liquidSuction.get(); }
    components::CFourWayValve* GetFourWayValve() const { return m_fourWayValve.get(); }
    CCompressorList* GetCompressors() const { return m_compressors.get(); }
    CExchangerList* GetExchangers() const { return m_exchangers.get(); }
    components::CCapillaryTube* GetCapillaryTube() const { return m_capillaryTube.get(); }
    components::CShortTube* GetShortTube() const { return m_shortTube.get(); }

    // Filled and read by the view.
    std::vector<framework::VariableEntry>& GetInactiveVaried() { return m_inactiveVaried; }

private:
    // Exchanges every variable, member and table with the other cycle, name
    // and version excepted; nothing can fail.
    void TakeOver(CRealCycle& other) noexcept;
    // Exchanges the pipes, tubes, accessories, both lists and the results
    // with the other cycle; nothing can fail.
    void TakeOverMembers(CRealCycle& other) noexcept;
    std::string Text(const char* key) const;
    int Choice(const char* key) const;

    std::vector<framework::KeyLabelPair> m_condenserOutlets;
    std::vector<framework::KeyLabelPair> m_expansionDevices;
    std::vector<framework::DiameterEntry> m_tubeSizes;
    std::unique_ptr<components::CPipe> m_dischargePipe;
    std::unique_ptr<components::CPipe> m_liquidPipe;
    std::unique_ptr<components::CPipe> m_suctionPipe;
    std::unique_ptr<components::CLiquidSuctionExchanger> m_liquidSuction;
    std::unique_ptr<components::CFourWayValve> m_fourWayValve;
    std::unique_ptr<CCompressorList> m_compressors;
    std::unique_ptr<CExchangerList> m_exchangers;
    std::unique_ptr<components::CCapillaryTube> m_capillaryTube;
    std::unique_ptr<components::CShortTube> m_shortTube;
    std::vector<framework::VariableEntry> m_inactiveVaried;
};

}  // namespace cycle
