#pragma once

// What a file chooser offers and what its answer names, the same for every
// chooser of the program (study documents and component files). Paths are
// the file system's names (UTF-8); titles are texts of the code page.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace appcore {

// The file name a save chooser offers for a document or component whose own
// name is `title`: the title as a file name ("MX\xB2 Component1" gives
// "MX² Component1") without the spaces at its ends (a title typed with
// letters the code page lacks may have lost its first word), with
// `extension` (".rcf"; may be empty) added unless it ends with it already,
// in any letter case. Empty when nothing but spaces is left or the title is
// no bare file name (it holds a "/").
std::string OfferedFileName(const std::string& title, const std::string& extension);

// The path with `extension` (".tcf"; may be empty) added unless its name
// ends with it already, in any letter case: "plant v1.2" gives
// "plant v1.2.tcf" and "old.exc" gives "old.exc.tcf", so that a file is
// never written under a name its kind's chooser does not list.
std::string WithKindExtension(const std::string& path, const std::string& extension);

// The file that an open chooser's answer names: the path as chosen when a
// file of that name exists (names without a dot included), else the path
// with `extension` added as WithKindExtension does (a name typed without
// its extension). The extension is found in any letter case: "x" and
// "x.tcf" name "x.TCF" when no "x.tcf" exists (the first in byte order of
// "x.TCF" and "x.Tcf").
std::string FileToOpen(const std::string& path, const std::string& extension);

// The files FileToOpen chooses among when neither the path nor the path
// with `extension` names a file: the names with the extension in any letter
// case, in byte order ("x.TCF", "x.Tcf" for "x"); empty when the path or
// the extended path names a file, or none matches.
std::vector<std::string> FilesMatchingInAnyCase(const std::string& path, const std::string& extension);

// FileToOpen for an answer the program then opens, when the names differ
// only in the extension's letter case and several match: none is taken for
// the engineer, who is told so ("Several files match \"<path>\": x.TCF and
// x.Tcf.\nChoose one of them.", a text in UTF-8); empty then.
std::string UniqueFileToOpen(const std::string& path, const std::string& extension);

// Why a save to the file at `path` will be refused as things are now (it is
// open in another window); none when it may be written.
using SaveRefusalAt = std::function<std::optional<std::string>(const std::string& path)>;

// Whether `refusal` refuses a save to `path`; it is then said with "Error
// Saving File." (5025), the path and the reason. An empty refusal refuses
// nothing.
bool SaysSaveRefused(const std::string& path, const SaveRefusalAt& refusal);

// The file that a save chooser's answer names: the path with `extension`
// added as WithKindExtension does. The chooser asked before replacing the
// file it returned; when the extension makes another name (a chooser that
// did not add it) and a file of that name exists, the same question is
// asked here, naming the file as the file system does ("<path> already
// exists.\nDo you want to replace it?", a text in UTF-8). Empty when it is
// answered No. A name that is only the extension (".tcf", ".TCF") would
// make a hidden file that no chooser lists: it is refused with "Error
// Saving File." (5025) naming the path, and gives empty. So is a file that
// `refusal` (may be empty) refuses, before any question (SaysSaveRefused).
std::string FileToSave(const std::string& path, const std::string& extension, const SaveRefusalAt& refusal = {});

// The folder of a path up to its last "/" (empty without one) and the name
// after it.
void SplitDocumentPath(const std::string& path, std::string& folder, std::string& name);

}  // namespace appcore
