/*
 * Turns a chooser's title or answer into the name the program goes on with, looking at names on
 * disk but never opening a file. An open answer runs from UniqueFileToOpen through
 * FilesMatchingInAnyCase to FileToOpen; a save answer gets its extension first, then the refusal,
 * then the question. An empty result means no file. Nothing is kept between calls, so each result
 * reflects the disk only at that moment.
 */
#include "appcore/chosen_files.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "framework/comparison_predicates.h"
#include "framework/messages.h"
#include "platform/file_name_text.h"

namespace appcore {

// `path` must not be the same string as `folder`: that one is overwritten before the name is cut
// from `path`.
void SplitDocumentPath(const std::string& path, std::string& folder, std::string& name) {
    const auto slash = path.rfind('/');
    folder = slash == std::string::npos ? std::string() : path.substr(0, slash);
    name = slash == std::string::npos ? path : path.substr(slash + 1);
}

namespace {

constexpr int kSaveFailed = 5025;

bool EndsWithNoCase(const std::string& name, const std::string& ending) {
    // The size test comes first because the subtraction would wrap for a name shorter than the
    // ending.
    return name.size() >= ending.size() &&
           framework::CompareNoCase(name.substr(name.size() - ending.size()), ending) == 0;
}

bool Exists(const std::string& path) {
    // With the error code a failed query does not throw but counts as absent; a folder of that
    // name counts as existing.
    std::error_code error;
    return std::filesystem::exists(path, error);
}

// The files of the folder named `stem` followed by `extension` in any letter
// case ("x.TCF" for "x" and ".tcf"), in byte order.
std::vector<std::string> WithExtensionInAnyCase(const std::string& stem, const std::string& extension) {
    std::string folder, name;
    SplitDocumentPath(stem, folder, name);
    std::error_code error;
    std::vector<std::string> found;
    // A folder that cannot be listed gives the end iterator and so no matches; an error midway
    // ends the loop and keeps those already found.
    for (std::filesystem::directory_iterator entry(folder.empty() ? std::string(".") : folder, error), end;
         !error && entry != end; entry.increment(error)) {
        const std::string entryName = entry->path().filename().string();
        // Only the extension ignores case: for "x" and ".tcf" the name must have 5 bytes and start
        // with "x", so "X.TCF" and "x1.tcf" are out.
        if (entryName.size() == name.size() + extension.size() && entryName.compare(0, name.size(), name) == 0 &&
            EndsWithNoCase(entryName, extension))
            found.push_back(stem.substr(0, stem.size() - name.size()) + entryName);
    }
    // Directory order is unspecified; sorting makes FileToOpen's choice of the first repeatable.
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace

std::string OfferedFileName(const std::string& title, const std::string& extension) {
    if (title.find('/') != std::string::npos)
        return {};
    const std::size_t first = title.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    // For " ab " the first and last letters are at 1 and 2, so 2 + 1 - 1 = 2 characters are kept.
    const std::string name = platform::fileNameOfText(title.substr(first, title.find_last_not_of(' ') + 1 - first));
    return EndsWithNoCase(name, extension) ? name : name + extension;
}

std::string WithKindExtension(const std::string& path, const std::string& extension) {
    return EndsWithNoCase(path, extension) ? path : path + extension;
}

std::vector<std::string> FilesMatchingInAnyCase(const std::string& path, const std::string& extension) {
    if (Exists(path) || extension.empty())
        return {};
    const std::string extended = WithKindExtension(path, extension);
    if (Exists(extended))
        return {};
    // Cutting by length works for an ending typed in any case: "x" and "x.Tcf" both leave "x".
    return WithExtensionInAnyCase(extended.substr(0, extended.size() - extension.size()), extension);
}

std::string FileToOpen(const std::string& path, const std::string& extension) {
    if (Exists(path))
        return path;
    const std::vector<std::string> inAnyCase = FilesMatchingInAnyCase(path, extension);
    return inAnyCase.empty() ? WithKindExtension(path, extension) : inAnyCase.front();
}

std::string UniqueFileToOpen(const std::string& path, const std::string& extension) {
    const std::vector<std::string> inAnyCase = FilesMatchingInAnyCase(path, extension);
    if (inAnyCase.size() < 2)
        return FileToOpen(path, extension);
    std::string names;
    for (std::size_t i = 0; i < inAnyCase.size(); ++i) {
        std::string folder, name;
        SplitDocumentPath(inAnyCase[i], folder, name);
        names += (i == 0 ? "" : i + 1 == inAnyCase.size() ? " and " : ", ") + name;
    }
    framework::ShowPlainMessageUtf8("Several files match \"" + path + "\": " + names + ".\nChoose one of them.");
    return {};
}

bool SaysSaveRefused(const std::string& path, const SaveRefusalAt& refusal) {
    // Calling an empty std::function would throw, so it is tested first.
    const std::optional<std::string> reason = refusal ? refusal(path) : std::nullopt;
    if (reason)
        framework::ShowSaveFailedMessage(kSaveFailed, path, *reason);
    return reason.has_value();
}

std::string FileToSave(const std::string& path, const std::string& extension, const SaveRefusalAt& refusal) {
    std::string folder, name;
    SplitDocumentPath(path, folder, name);
    // Without the test for an empty extension, a path ending in "/" would be refused here too.
    if (!extension.empty() && name.size() == extension.size() && EndsWithNoCase(name, extension)) {
        framework::ShowSaveFailedMessage(kSaveFailed, path, "the name is only the extension");
        return {};
    }
    const std::string extended = WithKindExtension(path, extension);
    if (SaysSaveRefused(extended, refusal))
        return {};
    if (extended != path && Exists(extended) &&
        framework::AskYesNoUtf8(extended + " already exists.\nDo you want to replace it?") != framework::kIdYes)
        return {};
    return extended;
}

}  // namespace appcore
