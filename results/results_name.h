#pragma once

// The name a study gives its results: the study's file (or title), whether
// that file holds other inputs than they were calculated from, and how to
// tell it again when the file may have changed since, which their windows
// ask whenever they are shown or printed.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_stamp.h"

namespace framework {
class CResultsSet;
}

namespace results {

// `bytes` are those of the file `path` names. True when they hold other
// inputs than `results` were calculated from, or no study of their kind.
using OtherInputsInFile =
    std::function<bool(std::string_view bytes, const std::string& path, const framework::CResultsSet& results)>;

struct ResultsName {
    // The file holds other inputs than the results were calculated from.
    bool inputsChanged = false;
    // The file as it was when they took its name; none for a study that
    // shows no file.
    std::optional<platform::FileStamp> stamp = std::nullopt;
    // Tells inputsChanged for the file as it is later; empty for a study
    // without results.
    OtherInputsInFile otherInputsIn = {};
};

// The results named after the study file at `path` look at it again:
// where the file is not the one stamped in `name` (the status alone tells
// while the stamp's times vouch: one look at the path, nothing read;
// otherwise its bytes, up to the loaders' limit), the stamp becomes the
// file's as read now, and where its bytes differ, inputsChanged says
// whether it holds other inputs than `results` were calculated from
// (otherInputsIn), or cannot be read or is gone. Nothing is looked at for
// an empty path, a name without a stamp or without otherInputsIn. True
// when inputsChanged changed, for the window to take its new title.
bool ReviewResultsName(ResultsName& name, const std::string& path, const framework::CResultsSet& results);

}  // namespace results
