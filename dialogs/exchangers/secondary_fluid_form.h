#pragma once

// The form of the secondary fluid dialog ("Secondary Fluid"): how a brine's
// composition is fixed, by its freezing temperature or by its
// concentration, and the value of the quantity chosen. The two options are
// one group by the brine's own choice variable, which the dialog never
// stores: the choice travels in the caller's integer. The option fixed
// enables its edit; the other quantity follows from it, so what was typed
// there is neither judged nor written while it is not fixed. Neither option
// chosen fixes the concentration. The ids are our own (objectNames
// "c<id>"), in tab order. "Ok" is the only button.

#include "forms/dialog_results.h"
#include "forms/form.h"

namespace exchangers::secondary_fluid_form {

inline constexpr int kFixFreezingOption = 3301;
inline constexpr int kFreezingEdit = 3302;
inline constexpr int kFreezingUnit = 3303;
inline constexpr int kFixConcentrationOption = 3304;
inline constexpr int kConcentrationEdit = 3305;
inline constexpr int kConcentrationUnit = 3306;

inline constexpr const char* kSecondaryFluidCaption = "Secondary Fluid";

// clang-format off
inline const forms::Form kSecondaryFluidForm = {.width = 150, .height = 100, .controls = {
    {.id = kFixFreezingOption, .kind = forms::Kind::Option, .caption = "Fix Freezing Temperature",
     .place = {10, 8, 130, 10}, .key = "Concentration_Freezing", .value = 0},
    {.id = kFreezingEdit, .kind = forms::Kind::Value, .place = {24, 22, 50, 12},
     .key = "FreezingTemp", .unitLabel = kFreezingUnit, .unitWidth = 20},
    {.id = kFixConcentrationOption, .kind = forms::Kind::Option, .caption = "Fix Concentration",
     .place = {10, 42, 130, 10}, .key = "Concentration_Freezing", .value = 1},
    {.id = kConcentrationEdit, .kind = forms::Kind::Value, .place = {24, 56, 50, 12}, .key = "FixConcentration",
     .unitLabel = kConcentrationUnit, .unitWidth = 20},
    {.id = forms::kIdOk, .kind = forms::Kind::DefaultButton, .caption = "Ok", .place = {50, 80, 50, 14}},
}, .options = {
    {.choice = {kFixFreezingOption}, .enables = {kFreezingEdit}, .derives = {kConcentrationEdit}},
    {.choice = {kFixFreezingOption, 0}, .enables = {kConcentrationEdit}, .derives = {kFreezingEdit}},
    {.choice = {kFixConcentrationOption}, .enables = {kConcentrationEdit}, .derives = {kFreezingEdit}},
}};
// clang-format on

}  // namespace exchangers::secondary_fluid_form
