// The protected configuration file ("Configuration.bin"): refused with the
// configuration as it was, or read into settings whose file, written and
// read again, gives the same settings.
#include <string>

#include "fuzz/settings_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::SilentMessages silent;
    framework::CConfiguration configuration;
    configuration.PROGRAMTITLE = "Before the load";
    configuration.SHOWPLATES = 7;
    const std::string before = configuration.BuildProtectedText();
    try {
        configuration.ReadProtectedFileFrom(fuzz::inputFile(fuzz::bytes(data, size), "Configuration.bin"));
    } catch (const framework::CCalyxException&) {
        if (configuration.BuildProtectedText() != before)
            fuzz::fuzzFault("a refused configuration changed");
        return 0;
    }
    fuzz::expectWrittenReadsBack(
        configuration, [](framework::CConfiguration& c, const std::string& path) { c.WriteProtectedFileTo(path); },
        [](framework::CConfiguration& c, const std::string& path) { c.ReadProtectedFileFrom(path); });
    return 0;
}
