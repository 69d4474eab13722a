#pragma once

// Changes a variable of the program (a global setting, a title, a list) for
// the lifetime of the object and puts the old value back afterwards, also
// when a failed assertion ends the test early. Tests that only need their own
// unit systems, configuration or presenter hand them in with a
// framework::ScopedContext instead.
//
//   const calyx::testing::ScopedValue title(framework::theConfiguration.PROGRAMTITLE, std::string("Calyx"));

#include <utility>

namespace calyx::testing {

template <typename T>
class ScopedValue {
public:
    // Keeps the value to put back; the test changes the variable itself.
    explicit ScopedValue(T& variable) : m_variable(variable), m_saved(variable) {}
    // Keeps the value to put back and sets the new one.
    ScopedValue(T& variable, T value) : m_variable(variable), m_saved(std::move(variable)) {
        m_variable = std::move(value);
    }
    ~ScopedValue() { m_variable = std::move(m_saved); }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    T& m_variable;
    T m_saved;
};

}  // namespace calyx::testing
