// The protected settings files (preferences; the configuration shares the
// reader and the writer): the bytes as a file, and as a value written and
// read back.
#include "framework/calyx_exception.h"
#include "framework/settings_files.h"
#include "fuzz/fuzz_support.h"

namespace {

// The writer refuses values with control bytes before it builds the text.
bool writable(const framework::CPreferences& p) {
    for (const std::string* value : {&p.THEODEFAULTPATH, &p.REALDEFAULTPATH})
        for (char c : *value)
            if (static_cast<unsigned char>(c) < 0x20)
                return false;
    return true;
}

// Written text must read back as the same settings; a writer that accepts a
// value the reader misreads throws here (a fault).
void expectReadsBack(const std::string& text) {
    framework::CPreferences again;
    again.ReadProtectedFileFrom(fuzz::inputFile(text, "Preferences.bin"));
    if (again.BuildProtectedText() != text)
        fuzz::fuzzFault("written preferences read back differently");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::bytes(data, size);
    framework::CPreferences preferences;
    preferences.UNITSYSTEM = 7;
    preferences.THEODEFAULTPATH = "unchanged";
    try {
        preferences.ReadProtectedFileFrom(fuzz::inputFile(input, "Preferences.bin"));
        const std::string text = writable(preferences) ? preferences.BuildProtectedText() : std::string();
        if (!text.empty())
            expectReadsBack(text);
    } catch (const framework::CCalyxException&) {
        if (preferences.UNITSYSTEM != 7 || preferences.THEODEFAULTPATH != "unchanged")
            fuzz::fuzzFault("a failed read changed the preferences");
    }
    // The bytes (up to a line's length) as a folder value.
    framework::CPreferences valued;
    valued.THEODEFAULTPATH = std::string(input.substr(0, framework::kSettingsMaxLineLength - 20));
    const std::string text = writable(valued) ? valued.BuildProtectedText() : std::string();
    if (!text.empty())
        expectReadsBack(text);
    return 0;
}
