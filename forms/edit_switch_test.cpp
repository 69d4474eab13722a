// The one switch of an edit over edits that are no form's: one edit that
// shows a flow rate or a face velocity, as a window with edits of its own
// binds it. The fake shows a variable's value as "v<value>", so that what
// the switch shows anew and what it shows again as typed are told apart.
#include "forms/edit_switch.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/named_variable.h"

namespace forms {
namespace {

constexpr int kFlowEdit = 7;

class Edits : public SwitchedEdits {
public:
    struct Edit {
        framework::CVariable* variable = nullptr;
        std::string text;
        ShownText shown;
    };

    framework::CVariable* SwitchedVariable(int id) const override { return m_edits.at(id).variable; }
    Binding SwitchedBinding(int) const override { return Binding::Real; }
    std::string SwitchedText(int id) const override { return m_edits.at(id).text; }
    ShownText SwitchedShown(int id) const override { return m_edits.at(id).shown; }
    void SwitchBind(int id, framework::CVariable* variable, Binding) override {
        Edit& edit = m_edits[id];
        edit.variable = variable;
        const auto* real = dynamic_cast<const framework::CRealVariable*>(variable);
        edit.text = real == nullptr ? "" : "v" + std::to_string(int(real->value));
        edit.shown = {edit.text, real == nullptr ? std::nullopt : std::optional<double>(real->value)};
    }
    void SwitchTyped(int id, const ShownText& shown, const std::string& text) override {
        m_edits[id].shown = shown;
        m_edits[id].text = text;
    }
    void Type(int id, const std::string& text) { m_edits[id].text = text; }

private:
    std::map<int, Edit> m_edits;
};

framework::RealDefinition Definition(const char* key, double init) {
    return {.key = key, .label = key, .init = init, .limits = {.hardMin = 0, .hardMax = 100}};
}

struct Scene {
    Scene() { edits.SwitchBind(kFlowEdit, &rate, Binding::Real); }
    void Show(framework::CVariable* variable, const std::vector<ChoiceState>& under = {}) {
        SwitchEdit(edits, typed, kFlowEdit, variable, Binding::Real, under);
    }
    framework::CRealVariable rate{Definition("Rate", 20)};
    framework::CRealVariable velocity{Definition("Velocity", 2)};
    Edits edits;
    TypedValues typed;
};

// What is typed for a variable stays with it, however often the edit
// switches, and is shown again with the value it was typed over; an
// untouched variable shows its value anew; nothing is stored.
TEST(EditSwitchTest, WhatIsTypedStaysWithItsVariable) {
    Scene scene;
    scene.edits.Type(kFlowEdit, "3E1");
    scene.Show(&scene.velocity, {{5, 1}});
    EXPECT_EQ(scene.edits.SwitchedText(kFlowEdit), "v2");
    ASSERT_EQ(scene.typed.Values().size(), 1u);
    EXPECT_EQ(scene.typed.Values()[0].variable, &scene.rate);
    EXPECT_EQ(scene.typed.Values()[0].under, (std::vector<ChoiceState>{{5, 1}}));
    scene.Show(nullptr);
    EXPECT_EQ(scene.edits.SwitchedText(kFlowEdit), "");
    scene.Show(&scene.rate);
    EXPECT_EQ(scene.edits.SwitchedText(kFlowEdit), "3E1");
    EXPECT_EQ(scene.edits.SwitchedShown(kFlowEdit).text, "v20");
    EXPECT_EQ(scene.edits.SwitchedShown(kFlowEdit).value, 20.0);
    EXPECT_TRUE(HoldsTypedText(scene.edits, kFlowEdit));
    EXPECT_TRUE(scene.typed.Values().empty()) << "the edit holds it again";
    scene.Show(&scene.velocity);
    scene.Show(&scene.rate);
    EXPECT_EQ(scene.edits.SwitchedText(kFlowEdit), "3E1");
    EXPECT_DOUBLE_EQ(scene.rate.value, 20.0);
    EXPECT_DOUBLE_EQ(scene.velocity.value, 2.0);
}

// A text typed back to what was shown is no typed value, and the edit that
// shows the variable already keeps its text.
TEST(EditSwitchTest, OnlyATypedTextIsKept) {
    Scene scene;
    scene.edits.Type(kFlowEdit, "v20");
    scene.Show(&scene.velocity);
    EXPECT_TRUE(scene.typed.Values().empty());
    scene.edits.Type(kFlowEdit, "4");
    scene.Show(&scene.velocity);
    EXPECT_EQ(scene.edits.SwitchedText(kFlowEdit), "4");
    EXPECT_TRUE(scene.typed.Values().empty());
}

}  // namespace
}  // namespace forms
