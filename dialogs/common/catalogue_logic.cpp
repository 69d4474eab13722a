/*
 * Drives the add and modify dialogs over either catalogue through one interface, so the logic
 * doesn't depend on the record type. Opening creates a working record and binds the form's edits
 * to it. Choosing an entry copies that entry into the record, and Ok checks the edits, stores them
 * into the record and hands it to the catalogue. OnInitDialog has to run first, because the other
 * handlers use the catalogue and record it sets.
 */
#include "dialogs/common/catalogue_logic.h"

#include <algorithm>

#include "components/material.h"
#include "forms/form.h"
#include "forms/form_window.h"
#include "forms/list_items.h"
#include "framework/comparison_predicates.h"
#include "framework/context.h"
#include "framework/messages.h"
#include "framework/named_variable.h"

namespace dialogs {
using namespace dialogs::catalogue_form;

namespace {

// Caps the copied names in use: given four names, the fourth is dropped and does not block a
// deletion.
constexpr std::size_t kNamesInUse = 3;

// Adapts a typed list to Catalogue by forwarding each call. Record must be the type that List
// stores.
template <typename Record, typename List>
class ListCatalogue : public Catalogue {
public:
    explicit ListCatalogue(List& list) : m_list(list) {}

    std::unique_ptr<framework::CComponent> NewRecord(const std::string& name) const override {
        return std::make_unique<Record>(name);
    }
    std::vector<std::string> Names() const override {
        // The list has no call here that returns names directly, so it fills a ListItems as it
        // would a combo box and the texts are read back.
        forms::ListItems items;
        m_list.FillComboBox(items);
        return items.Texts();
    }
    framework::CComponent* Find(const std::string& name) const override { return m_list.Find(name); }
    bool Contains(const std::string& name) const override { return m_list.Contains(name); }
    // The cast is unchecked, so the record must be of this catalogue's own type, as one made by
    // NewRecord is.
    void Add(const framework::CComponent& record) override { m_list.Add(static_cast<const Record&>(record)); }
    void Replace(const std::string& oldName, const framework::CComponent& record) override {
        m_list.Replace(oldName, static_cast<const Record&>(record));
    }
    void Remove(const std::string& name) override { m_list.Remove(name); }

private:
    List& m_list;
};

}  // namespace

std::unique_ptr<Catalogue> MaterialCatalogue(components::CMaterialList& list) {
    return std::make_unique<ListCatalogue<components::CMaterial, components::CMaterialList>>(list);
}

std::unique_ptr<Catalogue> InsulationCatalogue(components::CInsulationList& list) {
    return std::make_unique<ListCatalogue<components::CInsulation, components::CInsulationList>>(list);
}

CatalogueLogic::CatalogueLogic(forms::FormWindow& form, const CatalogueRules& rules)
    : m_form(form), m_rules(rules) {}

// Defined here rather than in the header, where CComponent is only declared and the unique_ptr
// could not delete it.
CatalogueLogic::~CatalogueLogic() = default;

void CatalogueLogic::OnInitDialog(Catalogue& catalogue, int mode, std::string initialName,
                                  const std::vector<std::string>* namesInUse) {
    m_catalogue = &catalogue;
    m_mode = mode;
    m_initialName = m_rules.initialChoice ? std::move(initialName) : std::string();
    m_namesInUse.clear();
    if (namesInUse != nullptr)
        m_namesInUse.assign(namesInUse->begin(),
                            namesInUse->begin() + std::ptrdiff_t(std::min(namesInUse->size(), kNamesInUse)));
    // Must precede BindEdits, which dereferences the record.
    m_record = m_catalogue->NewRecord("current");
    const bool adding = m_mode == kAddEntry;
    m_form.SetShown(m_rules.hiddenButton, false);
    m_form.SetShown(m_rules.nameEdit, adding);
    m_form.SetShown(m_rules.list, !adding);
    m_form.SetShown(m_rules.deleteButton, !adding);
    // With this rule the values stay locked until OnSelect unlocks them for an entry that is not
    // protected.
    if (!adding && m_rules.valuesDisabledWhenModifying)
        EnableValues(false);
    const std::vector<std::string> names = m_catalogue->Names();
    // An index of -1 leaves nothing chosen. A prefix is enough for the initial name: "bra" selects
    // "Brass".
    m_form.FillList(m_rules.list, names,
                    m_initialName.empty() ? -1 : framework::FindPrefixIgnoringCase(names, m_initialName));
    BindEdits();
    // Reads the chosen text back from the list, so the list has to be filled by now.
    if (!m_initialName.empty())
        OnSelect();
    forms::ShowVariables(m_form, m_rules.form, *m_record, framework::CurrentUnitSystems());
}

void CatalogueLogic::BindEdits() { forms::BindValues(m_form, m_rules.form, *m_record); }

void CatalogueLogic::EnableValues(bool enabled) {
    for (const int edit : m_rules.valueEdits)
        m_form.SetEnabled(edit, enabled);
}

bool CatalogueLogic::IsProtected(const std::string& name) const {
    return std::find(m_rules.protectedNames.begin(), m_rules.protectedNames.end(), name) !=
           m_rules.protectedNames.end();
}

void CatalogueLogic::OnSelect() {
    const std::string item = m_form.Text(m_rules.list);
    if (const framework::CComponent* found = m_catalogue->Find(item))
        m_record->CopyFrom(*found);
    // Binding again shows the values just copied and drops what was typed for the previous entry.
    BindEdits();
    // The two rules can disagree: an entry listed as "Brass" whose name variable holds "Copper" is
    // locked only when the variable decides.
    const bool locked =
        IsProtected(m_rules.protectedByItemText ? item : m_record->FindStringVariable(m_rules.nameKey)->value);
    EnableValues(!locked);
    m_form.SetEnabled(m_rules.deleteButton, !locked);
}

void CatalogueLogic::OnDelete() {
    const std::string name = m_form.Text(m_rules.list);
    if (name.empty())
        return;
    if (std::find(m_namesInUse.begin(), m_namesInUse.end(), name) != m_namesInUse.end()) {
        framework::ShowErrorMessage(m_rules.inUseMessage);
        return;
    }
    if (framework::AskQuestion(m_rules.deleteQuestion) != framework::kIdYes)
        return;
    m_catalogue->Remove(name);
    // Leaves nothing chosen, so an Ok that follows finds an empty name and ends without a change.
    m_form.FillList(m_rules.list, m_catalogue->Names(), -1);
    EnableValues(false);
}

bool CatalogueLogic::OnOk() {
    if (m_mode == kAddEntry) {
        // A name refused keeps the dialog open with what was typed, for
        // another name.
        const std::string name = m_form.Text(m_rules.nameEdit);
        // -1 accepts the name, 0 refuses it without a box, and a positive number is the message to
        // show. The materials refuse an empty name silently.
        const int refusal = name.empty() ? m_rules.emptyNameMessage
                            : m_catalogue->Contains(name) ? m_rules.duplicateMessage
                                                          : -1;
        if (refusal >= 0) {
            if (refusal != 0)
                framework::ShowErrorMessage(refusal);
            m_form.FocusAndSelect(m_rules.nameEdit);
            return false;
        }
        // Checked before the first Store, so a refused value leaves the working record as it was.
        if (!m_form.CheckLimits(m_rules.valueEdits, false))
            return false;
        m_record->SetName(name);
        m_form.Store(m_rules.nameEdit);
        for (const int edit : m_rules.valueEdits)
            m_form.Store(edit);
        m_catalogue->Add(*m_record);
        return true;
    }
    const std::string name = m_form.Text(m_rules.list);
    if (name.empty())
        return true;
    // Changed values are checked as when adding: a value the catalogue
    // would refuse from a new entry is not slipped in by a change.
    if (!m_form.CheckLimits(m_rules.valueEdits, false))
        return false;
    m_record->SetName(name);
    for (const int edit : m_rules.valueEdits)
        m_form.Store(edit);
    // The name edit is not stored when modifying, so the name variable is set directly.
    m_record->FindStringVariable(m_rules.nameKey)->SetValue(name);
    m_catalogue->Replace(name, *m_record);
    return true;
}

}  // namespace dialogs
