// What F1 opens in every window and dialog of the gallery, pressed as the
// user presses it: on the control that has the keyboard focus. A dialog or
// a window of its own takes the key there; a study, results or detail
// window lies in the main window as a child window, where the key is first
// offered to the focused control and then runs the main window's Help
// along the command route. The table says what each window's F1 opens; a
// window whose F1 changes, or a window added to the gallery without its
// row, fails here.

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "app/program_windows.h"
#include "appcore/command_target.h"
#include "desktop/gallery/gallery.h"
#include "desktop/shell/child_frame.h"
#include "desktop/shell/document.h"
#include "desktop/shell/main_frame.h"
#include "desktop/shell/testing/shell_fixture.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "desktop/ui/testing/waits.h"
#include "framework/context.h"
#include "framework/settings_files.h"

namespace {

namespace fs = std::filesystem;

// The topic F1 opens in each entry's window; "" for none.
const std::map<std::string, std::string> kF1Topics = {
    // The main window and the windows around it.
    {"main_window", "::/4.htm"},
    {"main_window_with_windows", "::/4.htm"},
    {"start_screen", ""},
    {"about_calyx", "::/1.htm"},
    {"about_edition", ""},
    {"licence_viewer", ""},
    {"preferences", ""},
    {"preferences_without_theoretical", ""},
    {"select_window", ""},
    {"help_contents", ""},
    {"help_theoretical_cycle", ""},
    // Samples of the shared controls, which no window shows on their own.
    {"solver_animation_first_frame", ""},
    {"controls_sample", ""},
    {"tab_pages", ""},
    {"printed_report_page", ""},
    {"printed_long_name_page", ""},
    {"printed_window_page", ""},
    // Study windows: only the working cycle has a topic of its own; the
    // others leave F1 to the main window's Help, the contents.
    {"theoretical_cycle", "::/4.htm"},
    {"theoretical_cycle_catalogue", "::/4.htm"},
    {"theoretical_cycle_longest_name", "::/4.htm"},
    {"working_cycle", "::/5.htm"},
    {"working_cycle_air_condenser", "::/5.htm"},
    {"working_cycle_air_evaporator_imperial", "::/5.htm"},
    {"working_cycle_longest_names", "::/5.htm"},
    {"stand_alone_corvex", "::/4.htm"},
    {"stand_alone_corvex_evaporator", "::/4.htm"},
    {"stand_alone_corvex_locked", "::/4.htm"},
    {"saturation_study", "::/4.htm"},
    {"superheated_study", "::/4.htm"},
    {"fluid_load_wait", ""},
    {"refrigerant_info_blend_imperial", "::/7.htm"},
    {"refrigerant_info_r22_si", "::/7.htm"},
    // Calculation and parametric studies.
    {"execution_finished", "::/5.7.htm"},
    {"execution_running", "::/5.7.htm"},
    {"parametric_refrigerants", "::/5.1.htm"},
    {"parametric_studies_theoretical", ""},
    {"parametric_studies_two_groups", ""},
    {"working_parametric_studies", "::/5.1.htm"},
    // Results: by the kind of study whose results they are.
    {"theoretical_results", "::/4.htm"},
    {"results_window_summary", "::/6.htm"},
    {"results_window_condenser_geometry", "::/6.htm"},
    {"results_window_stand_alone", "::/5.htm"},
    {"results_window_theoretical", "::/4.htm"},
    {"result_plot_dialog", "::/6.1.htm"},
    {"graph_dialog_cases", "::/8.htm"},
    {"graph_dialog_three_series", "::/8.htm"},
    {"cycle_summary_one_point", "::/6.2.1.htm"},
    {"cycle_summary_show_all", "::/6.2.1.htm"},
    {"exchanger_detail_two_curves", "::/6.2.2.htm"},
    // Heat exchangers.
    {"heat_exchanger_brine_evaporator", "::/5.2.htm"},
    {"heat_exchanger_new_air_coil", "::/5.2.htm"},
    {"secondary_fluid_brine", ""},
    {"view_modify_exchanger", "::/5.2.1.htm"},
    {"view_modify_exchanger_longest_name", "::/5.2.1.htm"},
    {"constant_temp_condenser", "::/5.2.2.htm"},
    {"constant_temp_role_open", "::/5.2.2.htm"},
    {"tot_area_constant", "::/5.2.3.htm"},
    {"tot_area_heat_flux_points", "::/5.2.3.htm"},
    {"tot_area_mass_flow_polynomial", "::/5.2.3.htm"},
    {"coil_condenser_distributor", "::/5.2.4.htm"},
    {"coil_role_open", "::/5.2.4.htm"},
    {"coil_press_loss_evaporator", "::/5.2.4.1.htm"},
    {"coil_dravel_condenser", ""},
    {"coil_dravel_role_open", ""},
    {"capability_chart", ""},
    {"corvex_condenser", ""},
    {"corvex_evaporator_two_rows", ""},
    {"corvex_circuiting", ""},
    {"picture_19mm_tubes", ""},
    {"picture_27mm_tubes", ""},
    {"picture_core_depth_diagram", ""},
    {"picture_core_diagram", ""},
    {"picture_design_recommendations", ""},
    {"plates_condenser", "::/5.2.5.htm"},
    {"plates_evaporator_role_open", "::/5.2.5.htm"},
    {"plate_press_loss_evaporator", "::/5.2.5.1.htm"},
    {"correlations_air_coil", "::/5.2.6.htm"},
    {"materials_add", "::/5.4.1.4.htm"},
    {"materials_modify", "::/5.4.1.4.htm"},
    {"insulations_add", "::/5.4.1.5.htm"},
    {"insulations_modify", "::/5.4.1.5.htm"},
    // Compressors, expansion devices and accessories.
    {"compressor_definition_add", "::/5.3.htm"},
    {"compressor_definition_modify", "::/5.3.htm"},
    {"compressor_constant_efficiencies", "::/5.3.1.htm"},
    {"compressor_constant_efficiencies_catalogue", "::/5.3.1.htm"},
    {"compressor_constant_efficiencies_longest_name", "::/5.3.1.htm"},
    {"compressor_default_efficiencies_hermetic", "::/5.3.2.htm"},
    {"compressor_default_efficiencies_rotary", "::/5.3.2.htm"},
    {"compressor_default_efficiencies_screw", "::/5.3.2.htm"},
    {"compressor_default_efficiencies_scroll", "::/5.3.2.htm"},
    {"compressor_default_efficiencies_semihermetic", "::/5.3.2.htm"},
    {"compressor_single_point_catalogue", "::/5.3.3.htm"},
    {"compressor_detailed_isentropic_map", "::/5.3.4.htm"},
    {"compressor_detailed_isentropic_points", "::/5.3.4.htm"},
    {"compressor_detailed_volumetric_polynomial", "::/5.3.4.htm"},
    {"capillary_tube_copper", "::/5.5.1.htm"},
    {"capillary_tube_diabatic_typed_roughness", "::/5.5.1.htm"},
    {"short_tube", "::/5.5.2.htm"},
    {"pipes", "::/5.4.1.2.htm"},
    {"pipe_fittings", "::/5.4.1.3.htm"},
    {"accessories", "::/5.4.htm"},
    {"accessories_pipes_only", "::/5.4.htm"},
};

// A window that the program shows as a child window of the main window:
// a view that takes part in the command route.
bool isChildWindow(QWidget& widget) {
    return dynamic_cast<appcore::CommandTarget*>(&widget) != nullptr &&
           qobject_cast<QDialog*>(&widget) == nullptr && qobject_cast<shell::CMainFrame*>(&widget) == nullptr;
}

// Makes the window active and presses F1 on its focused control (on the
// window itself when nothing in it has the focus); the topics opened.
std::vector<std::string> pressF1(QWidget& window) {
    ui::testing::RecordingHelpViewer viewer;
    QWidget& top = *window.window();
    EXPECT_TRUE(ui::testing::ShowActive(top));
    if (top.focusWidget() == nullptr || !window.isAncestorOf(top.focusWidget()))
        window.setFocus();
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused != nullptr && (focused == &window || window.isAncestorOf(focused)) ? focused : &window,
                    Qt::Key_F1);
    // The focus leaves while everything the window shows still lives.
    top.hide();
    // A page that this test's folder lacks comes as the contents with the
    // topic asked for.
    std::vector<std::string> topics;
    for (std::size_t i = 0; i < viewer.pages.size(); ++i)
        topics.push_back(i < viewer.missingTopics.size() ? viewer.missingTopics[i]
                                                        : "::/" + viewer.pages[i].filename().string());
    return topics;
}

TEST(HelpKeysTest, EveryWindowOpensTheTopicOfItsTable) {
    std::set<std::string> seen;
    // The main window that the child windows lie in, started when the
    // first one needs it (after the gallery's own main windows have gone).
    std::unique_ptr<shell::testing::StartedApp> started;
    for (const gallery::Entry& entry : gallery::Entries()) {
        SCOPED_TRACE(entry.name);
        seen.insert(entry.name);
        const auto row = kF1Topics.find(entry.name);
        ASSERT_NE(row, kF1Topics.end()) << "the window has no row in the table";
        gallery::Shown shown = entry.make();
        ASSERT_NE(shown.widget, nullptr);
        shell::CChildFrame* child = nullptr;
        if (isChildWindow(*shown.widget)) {
            if (started == nullptr)
                started = shell::testing::StartApp(calyx::ProgramWindowTable());
            child = started->app->MainFrame()->AddChildFrame(std::make_unique<shell::CCalyxDoc>(), shown.widget);
        }
        // Help is offered only under the program's own title.
        framework::CConfiguration configuration = framework::CurrentConfiguration();
        configuration.PROGRAMTITLE = "Calyx";
        framework::Context context{.unitSystems = &framework::CurrentUnitSystems(),
                                   .configuration = &configuration,
                                   .presenter = &framework::CurrentPresenter()};
        std::vector<std::string> topics;
        {
            const framework::ScopedContext scope(context);
            topics = pressF1(*shown.widget);
        }
        const std::vector<std::string> expected =
            row->second.empty() ? std::vector<std::string>{} : std::vector<std::string>{row->second};
        EXPECT_EQ(topics, expected);
        for (const std::string& topic : topics)
            EXPECT_TRUE(fs::is_regular_file(fs::path(CALYX_DATA_DIR) / "help" / topic.substr(3))) << topic;
        if (child != nullptr) {
            // The entry owns the window: take it back before its frame goes.
            child->setWidget(nullptr);
            shown.widget->setParent(nullptr);
            child->CloseDocumentAsked();
        }
    }
    for (const auto& [name, topic] : kF1Topics)
        EXPECT_TRUE(seen.contains(name)) << name << " is in the table but not in the gallery";
}

}  // namespace
