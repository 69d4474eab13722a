// The plain (readable) forms of the configuration and the preferences: the
// first byte picks the form, the rest is the file. Refused with the settings
// as they were, or read into settings whose plain file, written and read
// again, gives the same settings.
#include <string>

#include "fuzz/settings_checks.h"

namespace {

template <typename Settings>
void check(std::string_view bytes, Settings settings) {
    const std::string before = settings.BuildProtectedText();
    try {
        settings.ReadPlainFileFrom(fuzz::inputFile(bytes, "plain.txt"));
    } catch (const framework::CCalyxException&) {
        if (settings.BuildProtectedText() != before)
            fuzz::fuzzFault("refused settings changed");
        return;
    }
    fuzz::expectWrittenReadsBack(
        settings, [](Settings& s, const std::string& path) { s.WritePlainFileTo(path); },
        [](Settings& s, const std::string& path) { s.ReadPlainFileFrom(path); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::SilentMessages silent;
    if (size == 0)
        return 0;
    const std::string_view file = fuzz::bytes(data + 1, size - 1);
    if (data[0] % 2 == 0) {
        framework::CConfiguration configuration;
        configuration.PROGRAMTITLE = "Before the load";
        configuration.ABOUTTYPE = 3;
        check(file, configuration);
    } else {
        framework::CPreferences preferences;
        preferences.UNITSYSTEM = 7;
        preferences.REALDEFAULTPATH = "Before the load";
        check(file, preferences);
    }
    return 0;
}
