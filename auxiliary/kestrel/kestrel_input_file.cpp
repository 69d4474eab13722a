/*
 * Turns a solver input, given as a path or as text in memory, into a KestrelInputFile. Both entry
 * points build a FreeFormatReader and hand it to ReadWith, which wraps it in an adapter to the
 * RecordReader interface and lets KestrelInput read the items through that. The adapter is local
 * to ReadWith, so the parametric input is detached from it before the result is returned.
 */
#include "auxiliary/kestrel/kestrel_input_file.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "auxiliary/shared/free_format_reader.h"

namespace auxiliary {

namespace {

class FreeFormatRecordReader final : public RecordReader {
public:
    explicit FreeFormatRecordReader(FreeFormatReader reader) : m_reader(std::move(reader)) {}

    // All strings pass through one flat buffer with `length` characters for each: longer ones are
    // cut and shorter ones padded, so "R22" at length 80 comes back as 80 characters.
    void readTexts(std::span<std::string> values, std::size_t length, std::string_view item) override {
        // Fields keep their contents where the statement gives null values.
        std::vector<char> fields(values.size() * length, ' ');
        for (std::size_t i = 0; i < values.size(); ++i)
            std::copy_n(values[i].begin(), std::min(values[i].size(), length),
                        fields.begin() + static_cast<std::ptrdiff_t>(i * length));
        m_reader.ReadTexts(fields, length, item);
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i].assign(fields.begin() + static_cast<std::ptrdiff_t>(i * length),
                             fields.begin() + static_cast<std::ptrdiff_t>((i + 1) * length));
    }
    void readIntegers(std::span<std::int32_t> values, std::string_view item) override {
        m_reader.ReadIntegers(values, item);
    }
    void readReals(std::span<double> values, std::string_view item) override { m_reader.ReadReals(values, item); }
    void readLogicals(std::span<std::int32_t> values, std::string_view item) override {
        // std::vector<bool> packs its elements and cannot supply a span of bool, hence the plain
        // array. A nonzero integer that the read leaves alone comes back as 1.
        std::unique_ptr<bool[]> flags(new bool[values.size()]);
        for (std::size_t i = 0; i < values.size(); ++i)
            flags[i] = values[i] != 0;
        m_reader.ReadLogicals(std::span<bool>(flags.get(), values.size()), item);
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = flags[i] ? 1 : 0;
    }

private:
    FreeFormatReader m_reader;
};

KestrelInputFile ReadWith(FreeFormatReader contents, const std::string& name) {
    FreeFormatRecordReader reader(std::move(contents));
    try {
        KestrelInputFile file = KestrelInput::ReadInputFile(reader);
        file.parametric->DetachReader();
        return file;
    } catch (const KestrelInputError& error) {
        // Adds the input's name to the message; exceptions of other types pass through unchanged.
        throw KestrelInputError(name + ": " + error.what());
    }
}

}  // namespace

KestrelInputFile ReadKestrelInputFile(const std::string& path) {
    return ReadWith(FreeFormatReader::Open(path), path);
}

KestrelInputFile ReadKestrelInputText(const std::string& name, std::string contents) {
    return ReadWith(FreeFormatReader(name, std::move(contents)), name);
}

}  // namespace auxiliary
