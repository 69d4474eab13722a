#include "forms/typed_values.h"

#include <algorithm>
#include <utility>

#include "forms/variable_text.h"
#include "framework/context.h"

namespace forms {

void StoreTypedValue(const TypedValue& value) {
    StoreVariableText(*value.variable, value.binding, value.text, framework::CurrentUnitSystems(), value.shown);
}

void TypedValues::Keep(TypedValue value) {
    for (TypedValue& kept : m_values) {
        if (kept.variable == value.variable && kept.option == value.option) {
            kept = std::move(value);
            return;
        }
    }
    m_values.push_back(std::move(value));
}

std::optional<TypedValue> TypedValues::Take(const framework::CVariable* variable, int option) {
    const auto found = std::find_if(m_values.begin(), m_values.end(), [&](const TypedValue& kept) {
        return kept.variable == variable && kept.option == option;
    });
    if (found == m_values.end())
        return std::nullopt;
    TypedValue taken = std::move(*found);
    m_values.erase(found);
    return taken;
}

void TypedValues::StoreEach() const {
    for (const TypedValue& value : m_values)
        StoreTypedValue(value);
}

void TypedValues::KeepRow(TypedRow row) {
    for (TypedRow& kept : m_rows) {
        if (kept.variable == row.variable) {
            kept = std::move(row);
            return;
        }
    }
    m_rows.push_back(std::move(row));
}

const TypedRow* TypedValues::FindRow(const framework::CVariable* variable) const {
    for (const TypedRow& kept : m_rows)
        if (kept.variable == variable)
            return &kept;
    return nullptr;
}

std::vector<std::string> TypedValues::RowTexts(const framework::CVariable* variable, std::size_t count) const {
    std::vector<std::string> texts;
    if (const TypedRow* kept = FindRow(variable))
        texts = kept->texts;
    texts.resize(count);
    return texts;
}

void TypedValues::Forget(int control) {
    std::erase_if(m_values, [&](const TypedValue& kept) { return kept.edit == control; });
    std::erase_if(m_rows, [&](const TypedRow& kept) { return kept.grid == control; });
}

void TypedValues::Clear() {
    m_values.clear();
    m_rows.clear();
}

}  // namespace forms
