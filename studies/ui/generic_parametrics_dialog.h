#pragma once

// "Parametric Studies": the study's variables that may be varied, in groups,
// up to 6 of them chosen as parameters, one grid row per parameter and one
// column per case (up to 20). The rules are ParametricStudyEditor's; this
// window shows its state and passes on what the user does.

#include <array>
#include <memory>
#include <string>

#include "desktop/ui/calyx_dialog.h"
#include "studies/parametric_study_editor.h"

class QCheckBox;
class QGroupBox;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace controls {
class CEditGridwithVar;
class CNumericEdit;
}  // namespace controls

namespace fluids {
class CRefrigerantDatabase;
}

namespace framework {
class CUnitSystems;
}

namespace studies {

class CParametricStudy;

// The ids of a parametric-studies form's controls that differ between the
// study windows' dialogs, and its help topic.
struct ParametricsDialogIds {
    int list = 0;
    std::array<int, ParametricStudyEditor::kRadioCount> radios{};
    int ok = 0;
    int cancel = 0;
    const char* helpTopic = "";
};

// The theoretical-cycle and stand-alone studies' dialog.
inline constexpr ParametricsDialogIds kGenericParametricsIds = {
    .list = 2081, .radios = {2075, 2079, 2078, 2077, 2076, 1461, 1964}, .ok = 1, .cancel = 2};

class CGenericParametricsDlg : public ui::CalyxDialog {
public:
    CGenericParametricsDlg(const fluids::CRefrigerantDatabase& database, const framework::CUnitSystems& units,
                           QWidget* parent = nullptr, const ParametricsDialogIds& ids = kGenericParametricsIds);
    ~CGenericParametricsDlg() override;

    // Opens the dialog on the record and runs it modally. Only OK, once every
    // check has passed, writes into the study's variables.
    int EditStudy(CParametricStudy& record);
    // The dialog's start on the record, without running it.
    void Open(CParametricStudy& record);

    ParametricStudyEditor* Editor() const { return m_editor.get(); }
    std::string helpTopic() const override { return m_ids.helpTopic; }
    controls::CEditGridwithVar* Grid() const { return m_grid; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class GridAccess;

    void Refresh();
    void ListSelectionChanged();
    void Act(void (ParametricStudyEditor::*operation)());

    const fluids::CRefrigerantDatabase& m_database;
    const framework::CUnitSystems& m_units;
    const ParametricsDialogIds m_ids;
    std::unique_ptr<GridAccess> m_gridAccess;
    std::unique_ptr<ParametricStudyEditor> m_editor;
    bool m_refreshing = false;

    QListWidget* m_list;
    QGroupBox* m_frame;
    std::array<QRadioButton*, ParametricStudyEditor::kRadioCount> m_radios{};
    QCheckBox* m_autoFill;
    controls::CNumericEdit* m_initial;
    controls::CNumericEdit* m_final;
    QPushButton* m_apply;
    controls::CEditGridwithVar* m_grid;
};

}  // namespace studies
