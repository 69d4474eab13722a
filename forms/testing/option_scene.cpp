#include "forms/testing/option_scene.h"

#include <gtest/gtest.h>

#include <utility>

namespace forms::testing {

double ChoiceScene::Value(const framework::CVariable* variable) {
    if (variable == nullptr)
        return 0;
    if (const auto* real = dynamic_cast<const framework::CRealVariable*>(variable))
        return real->value;
    if (const auto* integer = dynamic_cast<const framework::CIntegerVariable*>(variable))
        return integer->value;
    ADD_FAILURE() << "an option's edit shows no number";
    return 0;
}

OptionSceneRow ChoiceRow(const char* name, const Form& form, std::function<std::unique_ptr<OpenedForm>()> open,
                         ChoicePath a, ChoicePath b, OptionSceneRow values) {
    OptionSceneRow row = std::move(values);
    row.name = name;
    row.form = &form;
    for (const ChoicePath* path : {&a, &b})
        for (const Choice& choice : path->choices)
            row.chooses.push_back(choice.control);
    row.make = [open = std::move(open), a = std::move(a), b = std::move(b)]() -> std::unique_ptr<OptionScene> {
        return std::make_unique<ChoiceScene>(open(), a, b);
    };
    return row;
}

}  // namespace forms::testing
