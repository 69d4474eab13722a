#pragma once

// What the catalogue dialogs (CMaterialDlg, CInsulationDlg) do, without their
// widgets: add an entry to the program's materials or insulations catalogue,
// or choose one, change its values or delete it. Every change is made on the
// catalogue at once and stays whichever button ends the dialog; the file is
// the opener's to write. The built-in entries are protected, the names the
// opener uses cannot be deleted, and the dialogs differ as their
// CatalogueRules say (catalogue_form.h). Choosing an entry shows its own
// values: the entry is what the dialog edits, so what was typed for the
// entry left goes with it (Ok changes only the entry chosen).

#include <memory>
#include <string>
#include <vector>

#include "dialogs/common/catalogue_form.h"

namespace components {
class CInsulationList;
class CMaterialList;
}  // namespace components

namespace framework {
class CComponent;
}

namespace forms {
class FormWindow;
}

namespace dialogs {

// A catalogue as the dialogs edit it: names in catalogue order, compared
// without regard to case.
class Catalogue {
public:
    virtual ~Catalogue() = default;
    // A record of the catalogue's kind with its defaults.
    virtual std::unique_ptr<framework::CComponent> NewRecord(const std::string& name) const = 0;
    virtual std::vector<std::string> Names() const = 0;
    // Null when there is no entry of that name.
    virtual framework::CComponent* Find(const std::string& name) const = 0;
    virtual bool Contains(const std::string& name) const = 0;
    // A copy of the record (of the catalogue's kind) added, or put in place
    // of the entry oldName.
    virtual void Add(const framework::CComponent& record) = 0;
    virtual void Replace(const std::string& oldName, const framework::CComponent& record) = 0;
    virtual void Remove(const std::string& name) = 0;
};

// The catalogue over a list (not owned; the program's are
// components::theMaterialList and theInsulationList).
std::unique_ptr<Catalogue> MaterialCatalogue(components::CMaterialList& list);
std::unique_ptr<Catalogue> InsulationCatalogue(components::CInsulationList& list);

class CatalogueLogic {
public:
    // The form and the rules must outlive the logic.
    CatalogueLogic(forms::FormWindow& form, const catalogue_form::CatalogueRules& rules);
    ~CatalogueLogic();

    // Over the catalogue, which must outlive the opening. `mode`: kAddEntry
    // or kModifyEntry; `initialName`: the entry to choose on opening (where
    // the rules allow one; empty: none); `namesInUse`: the first three are
    // the names that cannot be deleted (null: none). The working record
    // "current", the controls of the mode, the list, the edits bound to the
    // record, the initial choice, captions and units.
    void OnInitDialog(Catalogue& catalogue, int mode, std::string initialName,
                      const std::vector<std::string>* namesInUse);
    // The chosen entry copied into the working record and shown; its values
    // and "Delete" disabled for a protected entry.
    void OnSelect();
    // The chosen entry deleted after the question, unless the opener uses
    // its name.
    void OnDelete();
    // Adding: the typed name checked (an empty name, or one the catalogue
    // holds in any case, is refused with the rules' message: the dialog
    // stays open with what was typed, the name focused and selected) and
    // the new entry added; modifying: the chosen entry's values checked and
    // stored. True when the dialog ends with Ok.
    bool OnOk();

private:
    bool IsProtected(const std::string& itemText) const;
    void BindEdits();
    void EnableValues(bool enabled);

    forms::FormWindow& m_form;
    Catalogue* m_catalogue = nullptr;
    const catalogue_form::CatalogueRules& m_rules;
    int m_mode = 0;
    std::string m_initialName;
    std::vector<std::string> m_namesInUse;
    std::unique_ptr<framework::CComponent> m_record;
};

}  // namespace dialogs
