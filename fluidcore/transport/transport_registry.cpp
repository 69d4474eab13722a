// The engine's hook: every PureFluid gets its transport model here.
#include <array>
#include <mutex>
#include <string_view>

#include <nlohmann/json.hpp>

#include "fluidcore/fluid_error.h"
#include "fluidcore/pure_fluid.h"
#include "fluidcore/transport/fluid_transport.h"
#include "fluidcore/transport/helmholtz_eos_adapter.h"
#include "fluidcore/transport/reference_fluids.h"
#include "fluidcore/transport/transport_outcome.h"

namespace fluidcore {

namespace {

using transport::FluidTransport;
using transport::TransportError;

// The reference fluids of corresponding states, built once per process from
// the copies compiled into the library, so that a fluid file never needs
// another one beside it.
std::shared_ptr<const FluidTransport> referenceFluidTransport(const std::string& id) {
    struct Slot {
        std::once_flag once;
        std::shared_ptr<const FluidTransport> fluid;
        std::string error;
    };
    static std::array<Slot, transport::kReferenceFluidCount> slots;
    for (std::size_t i = 0; i < transport::kReferenceFluidCount; ++i) {
        if (id != transport::kReferenceFluids[i].id)
            continue;
        Slot& slot = slots[i];
        std::call_once(slot.once, [&] {
            try {
                const auto json = nlohmann::json::parse(transport::kReferenceFluids[i].json);
                auto data = std::make_shared<const PureFluidData>(parsePureFluid(json, id));
                slot.fluid = FluidTransport::create(transport::transportSource(*data),
                                                    std::make_shared<transport::DataHelmholtzEos>(data),
                                                    FluidTransport::Resolver{});
            } catch (const std::exception& e) {
                slot.error = e.what();
            }
        });
        if (!slot.fluid)
            throw TransportError(TransportError::Kind::badData,
                                 "reference fluid " + id + " unusable: " + slot.error);
        return slot.fluid;
    }
    throw TransportError(TransportError::Kind::badData, "no reference fluid " + id + " in this build");
}

class PureFluidTransport final : public TransportModel {
public:
    explicit PureFluidTransport(std::shared_ptr<const FluidTransport> t) : m_transport(std::move(t)) {}
    TransportProperties evaluate(const PureFluid&, double T, double rho) const override {
        // A TransportError is a FluidError with its number already.
        return transportProperties(m_transport->evaluateEach(T, rho));
    }

private:
    std::shared_ptr<const FluidTransport> m_transport;
};

// A fluid whose transport data could not be used: its thermodynamic
// properties stay available and every transport call says why.
class UnavailableTransport final : public TransportModel {
public:
    explicit UnavailableTransport(std::string why) : m_why(std::move(why)) {}
    TransportProperties evaluate(const PureFluid&, double, double) const override {
        throw FluidError(ErrorCode::NotAvailable, m_why);
    }

private:
    std::string m_why;
};

}  // namespace

std::shared_ptr<const FluidTransport> transport::makeFluidTransport(const PureFluidData& data) {
    auto copy = std::make_shared<const PureFluidData>(data);
    auto eos = std::make_shared<transport::DataHelmholtzEos>(copy);
    return FluidTransport::create(transport::transportSource(*copy), eos, referenceFluidTransport);
}

std::unique_ptr<TransportModel> makeTransportModel(const PureFluidData& data) {
    try {
        return std::make_unique<PureFluidTransport>(transport::makeFluidTransport(data));
    } catch (const std::exception& e) {
        return std::make_unique<UnavailableTransport>(e.what());
    }
}

}  // namespace fluidcore
