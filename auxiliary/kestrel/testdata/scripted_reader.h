// A RecordReader fed with one list of tokens per read operation, for tests of
// the item readers independent of the free-format grammar.
#pragma once

#include <charconv>
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "auxiliary/kestrel/parametric_input.h"

namespace auxiliary::testing {

// Each read call uses up exactly one record, even when it needs fewer tokens than the record
// holds; the surplus is dropped, like the rest of a line.
class ScriptedReader final : public RecordReader {
public:
    explicit ScriptedReader(std::deque<std::vector<std::string>> records) : m_records(std::move(records)) {}

    void readTexts(std::span<std::string> values, std::size_t length, std::string_view) override {
        // Taken before any target is written, so a missing or short record throws with the
        // caller's values unchanged.
        const auto tokens = take(values.size());
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = padText(tokens[i], length);
    }
    void readIntegers(std::span<std::int32_t> values, std::string_view) override {
        const auto tokens = take(values.size());
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = std::stoi(tokens[i]);
    }
    void readReals(std::span<double> values, std::string_view) override {
        const auto tokens = take(values.size());
        // Locale-independent, as the solver's real reader.
        for (std::size_t i = 0; i < values.size(); ++i)
            std::from_chars(tokens[i].data(), tokens[i].data() + tokens[i].size(), values[i]);
    }
    // Logicals are scripted as the tokens "1" and "0", so the integer path serves them too.
    void readLogicals(std::span<std::int32_t> values, std::string_view item) override {
        readIntegers(values, item);
    }

    // Lets a test check that an item consumed all its records.
    std::size_t remaining() const { return m_records.size(); }

private:
    std::vector<std::string> take(std::size_t count) {
        if (m_records.empty())
            throw std::runtime_error("end of file");
        std::vector<std::string> record = std::move(m_records.front());
        // Removed before the length check, so a record that proves too short is used up as well.
        m_records.pop_front();
        if (record.size() < count)
            throw std::runtime_error("end of file inside a record");
        return record;
    }

    std::deque<std::vector<std::string>> m_records;
};

}  // namespace auxiliary::testing
