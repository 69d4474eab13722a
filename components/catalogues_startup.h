#pragma once

// The catalogue steps of the program's start-up and exit: the materials and
// insulations catalogues are loaded from the data folder's bin/ and completed
// with their default entries, whose values always win over the file's.

#include <filesystem>
#include <stdexcept>
#include <string>

#include "components/material.h"

namespace components {

inline constexpr const char* kMaterialsFileName = "ListaMateriales.bin";
inline constexpr const char* kInsulationsFileName = "ListaInsulations.bin";

// Messages (framework::ShowErrorMessage) for a catalogue that cannot be read.
inline constexpr int kMaterialsFileMessage = 1013;
inline constexpr int kInsulationsFileMessage = 1014;

// A catalogue file that is damaged, truncated or larger than any catalogue.
// The start-up shows the message of GetMessageCode(), then the file (as the
// file system names it) and why: where the archive broke, or the system's
// reason ("File too large"); and ends. what() is "<file>: <reason>".
class CatalogueLoadError : public std::runtime_error {
public:
    CatalogueLoadError(int messageCode, const std::string& file, const std::string& reason)
        : std::runtime_error(file + ": " + reason), m_messageCode(messageCode), m_file(file), m_reason(reason) {}
    int GetMessageCode() const noexcept { return m_messageCode; }
    const std::string& File() const noexcept { return m_file; }
    const std::string& Reason() const noexcept { return m_reason; }

private:
    int m_messageCode;
    std::string m_file;
    std::string m_reason;
};

// Adds or replaces "Copper", "Aluminium", "Steel" and "Stainless Steel" (and
// for insulations "Default", "Armaflex" and "none") with their standard values,
// the name variable set to the name.
void AddDefaultMaterials(CMaterialList& list);
void AddDefaultInsulations(CInsulationList& list);

// Creates theMaterialList, loads binFolder/ListaMateriales.bin into it and adds
// the default materials; then the same for theInsulationList and
// ListaInsulations.bin. A missing file is no error (the defaults alone). A
// file that is there but cannot be read (no permission, a read error, a
// folder, a pipe) shows 1013 (materials) or 1014 (insulations) with the
// file and the system's reason (framework::ShowOpenFailedMessage) and
// leaves the defaults alone in the list; the program remembers it as
// unread, so that a save of the catalogue asks before it replaces it
// (framework::SaveProgramFile). A damaged file, or one larger than any
// catalogue, throws CatalogueLoadError with 1013 or 1014; the component's
// own refusals (CCalyxException) pass unchanged. Every file is remembered
// as read (framework::RememberProgramFile).
void LoadMaterialCatalogues(const std::filesystem::path& binFolder);

// Deletes both catalogues; for the program's exit.
void ReleaseCatalogues();

}  // namespace components
