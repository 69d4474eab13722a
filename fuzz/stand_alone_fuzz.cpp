// A stand-alone exchanger document (".shf"): refused with the study
// unchanged, or loaded (perhaps without its results) into a study whose own
// document loads again as itself.
#include <string>

#include "framework/calyx_exception.h"
#include "fuzz/fuzz_support.h"
#include "platform/archive.h"
#include "studies/stand_alone_corvex.h"

namespace {

std::string saved(const studies::CStandAloneCorvex& study) {
    platform::ArchiveWriter writer;
    study.SaveToArchive(writer);
    return writer.take();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string file(fuzz::bytes(data, size));
    studies::CStandAloneCorvex study;
    const std::string before = saved(study);
    platform::ArchiveReader reader(file);
    try {
        study.LoadFromArchive(reader);
    } catch (const platform::ArchiveError&) {
        if (saved(study) != before)
            fuzz::fuzzFault("a short stand-alone document changed the study");
        return 0;
    } catch (const framework::CCalyxException& failure) {
        if (failure.GetCode() != framework::kCodeWarning) {
            if (saved(study) != before)
                fuzz::fuzzFault("a refused stand-alone document changed the study");
            return 0;
        }
    }
    const std::string document = saved(study);
    studies::CStandAloneCorvex again;
    platform::ArchiveReader back(document);
    try {
        again.LoadFromArchive(back);
    } catch (const std::exception&) {
        fuzz::fuzzFault("a loaded study's own document does not load");
    }
    if (saved(again) != document)
        fuzz::fuzzFault("a loaded study's own document loads differently");
    return 0;
}
