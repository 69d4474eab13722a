#pragma once

// The catalogue dialogs over CatalogueLogic: "Materials" (CMaterialDlg,
// dialog 160) and "Insulations" (CInsulationDlg, dialog 161), each built from
// its form (catalogue_form.h). "Ok" is the default button; "Close", Escape
// and the close box end with 2. Both edit the program's catalogues
// (components::theMaterialList, theInsulationList) in place and write no
// file.

#include <memory>
#include <string>
#include <vector>

#include "desktop/controls/form_dialog.h"
#include "dialogs/common/catalogue_logic.h"

namespace dialogs {

class CCatalogueDlg : public controls::FormDialog {
    Q_OBJECT
public:
    ~CCatalogueDlg() override;

    std::string helpTopic() const override;
    // Valid once opened.
    CatalogueLogic& Logic() { return m_logic; }

protected:
    CCatalogueDlg(const catalogue_form::CatalogueRules& rules, QWidget* parent);

    // The logic over the catalogue, opened.
    void Open(std::unique_ptr<Catalogue> catalogue, int mode, std::string initialName,
              const std::vector<std::string>* namesInUse);
    bool OnOk() override;

private:
    const catalogue_form::CatalogueRules& m_rules;
    std::unique_ptr<Catalogue> m_catalogue;
    CatalogueLogic m_logic;
};

class CMaterialDlg : public CCatalogueDlg {
    Q_OBJECT
public:
    explicit CMaterialDlg(QWidget* parent = nullptr);

    // kAddEntry or kModifyEntry; the material to choose on opening (empty:
    // none); the names that cannot be deleted (the first three; null: none).
    // Runs the dialog modally through the dialog runner and returns its
    // result.
    int Define(int mode, std::string initialName, const std::vector<std::string>* namesInUse);
    // Define without the modal run (the gallery).
    void Open(int mode, std::string initialName, const std::vector<std::string>* namesInUse);
};

class CInsulationDlg : public CCatalogueDlg {
    Q_OBJECT
public:
    explicit CInsulationDlg(QWidget* parent = nullptr);

    // As CMaterialDlg's, without an initial choice.
    int Define(int mode, const std::vector<std::string>* namesInUse);
    void Open(int mode, const std::vector<std::string>* namesInUse);
};

}  // namespace dialogs
