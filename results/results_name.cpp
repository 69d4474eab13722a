#include "results/results_name.h"

#include "platform/file_stamp.h"
#include "platform/user_file.h"

namespace results {
namespace {

// Whether the file read holds the bytes stamped.
bool HoldsStampedBytes(const platform::UserFile& file, const platform::FileStamp& stamp) {
    return file.wasRead() && stamp.hashed && file.stamp.size == stamp.size &&
           file.stamp.contentHash == stamp.contentHash;
}

}  // namespace

bool ReviewResultsName(ResultsName& name, const std::string& path, const framework::CResultsSet& results) {
    if (path.empty() || !name.stamp || !name.otherInputsIn || platform::statusVouchesFor(*name.stamp, path))
        return false;
    // Written again with the same bytes, or only touched: the same inputs.
    const platform::UserFile file = platform::readUserFile(path, platform::kLargestUserDataFile);
    const bool sameBytes = HoldsStampedBytes(file, *name.stamp);
    name.stamp = file.stamp;
    if (sameBytes)
        return false;
    const bool changed = !file.wasRead() || name.otherInputsIn(file.bytes, path, results);
    if (changed == name.inputsChanged)
        return false;
    name.inputsChanged = changed;
    return true;
}

}  // namespace results
