// The description of one blend: its components' equations of state, the
// binary parameters and departure functions of its pairs, and its nominal
// composition. It is a JSON document: the generator builds it from the fluid
// data set and stores it in the blend's fluid file; the engine reads it back.
#pragma once

#include "fluidcore/mixture/mixture_model.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace fluidcore::mixture {

struct BlendDescription {
    std::string name;
    std::vector<std::string> componentNames;
    std::vector<double> massFractions;  // nominal, as the blend is specified
    Composition moleFractions{};        // from the mass fractions and molar masses
};

// Builds the document of blend `name` from a fluid data folder (the layout
// with pure/ and mixtures/). Throws FluidError (ErrorCode::Setup) naming what is
// missing: an unknown blend, a component file, a binary pair.
nlohmann::json buildBlendDocument(const std::string& fluidDataDir, const std::string& name);

// Names of the blends of the data folder that can be modelled, in file order.
std::vector<std::string> modelableBlends(const std::string& fluidDataDir);

// Reads a document back. Throws FluidError (ErrorCode::Setup) on missing or
// inconsistent fields; nothing is half-built.
MixtureModel modelFromDocument(const nlohmann::json& doc);
BlendDescription descriptionFromDocument(const nlohmann::json& doc);

}  // namespace fluidcore::mixture
