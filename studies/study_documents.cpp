#include "studies/study_documents.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <utility>

#include "appcore/chosen_files.h"
#include "appcore/document_files.h"
#include "appcore/last_file_folder.h"
#include "cycle/real_cycle.h"
#include "framework/calyx_exception.h"
#include "framework/file_changes.h"
#include "framework/messages.h"
#include "framework/named_variable.h"
#include "framework/results_set.h"
#include "framework/settings_files.h"
#include "platform/archive.h"
#include "platform/atomic_file.h"
#include "platform/file_name_text.h"
#include "platform/file_stamp.h"
#include "platform/user_file.h"
#include "results/results_name.h"
#include "studies/results_inputs.h"
#include "studies/stand_alone_corvex.h"
#include "studies/theoretical_cycle.h"

namespace studies {

namespace {

constexpr int kOpenFailed = 5024;
constexpr int kSaveFailed = 5025;
constexpr int kReplaceValues = 5000;
constexpr const char* kSinceThisWindow = "this window opened or saved it";
template <typename Study>
std::string& text(Study& study, const char* key) {
    return study.FindStringVariable(key)->value;
}

// The wait cursor for the lifetime of the object.
class Wait {
public:
    explicit Wait(appcore::DocumentFiles& files) : m_files(files) { m_files.BeginWait(); }
    ~Wait() { m_files.EndWait(); }
    Wait(const Wait&) = delete;
    Wait& operator=(const Wait&) = delete;

private:
    appcore::DocumentFiles& m_files;
};

}  // namespace

StudyFileType TheoreticalCycleFileType() {
    return {.filter = "Theoretical Cycle file (*.tcf);;All files (*)",
            .extension = ".tcf",
            .defaultFolder = [] { return framework::thePreferences.THEODEFAULTPATH; },
            .askBeforeDefaults = true,
            .docName = "Theoretical",
            .studyName = "a Theoretical Cycle study"};
}

StudyFileType StandAloneCorvexFileType() {
    return {.filter = "Standalone Corvex file (*.shf);;All files (*)",
            .extension = ".shf",
            .defaultFolder = [] { return framework::thePreferences.REALDEFAULTPATH; },
            .askBeforeDefaults = false,
            .docName = "MX\xB2 Component",
            .studyName = "an MX\xC2\xB2 Heat Exchanger study"};
}

StudyFileType WorkingCycleFileType() {
    return {.filter = "Working Cycle file (*.rcf);;All files (*)",
            .extension = ".rcf",
            .defaultFolder = [] { return framework::thePreferences.REALDEFAULTPATH; },
            .askBeforeDefaults = true,
            .docName = "Working",
            .studyName = "a Working Cycle study"};
}

namespace {

// Whether the file's bytes load whole as a study of the kind, as Open would
// take them: its case data read (results that cannot be read are only
// dropped).
template <typename Kind>
bool LoadsAs(std::string_view bytes, const std::string& path) {
    Kind study(Kind::kDefaultName);
    try {
        study.LoadFromFileBytes(bytes, path);
        return true;
    } catch (const framework::CCalyxException& failure) {
        return failure.GetCode() != 1;
    } catch (const platform::ArchiveError&) {
        return false;
    }
}

// The kind of study, other than Own, that the file holds; none when it
// loads as none of them.
template <typename Own>
std::optional<StudyFileType> OtherKindOf(std::string_view bytes, const std::string& path) {
    if (!std::is_same_v<Own, CTheoreticalCycle> && LoadsAs<CTheoreticalCycle>(bytes, path))
        return TheoreticalCycleFileType();
    if (!std::is_same_v<Own, cycle::CRealCycle> && LoadsAs<cycle::CRealCycle>(bytes, path))
        return WorkingCycleFileType();
    if (!std::is_same_v<Own, CStandAloneCorvex> && LoadsAs<CStandAloneCorvex>(bytes, path))
        return StandAloneCorvexFileType();
    return std::nullopt;
}

}  // namespace

template <typename Study>
CStudyDocuments<Study>::CStudyDocuments(StudyFileType type, ViewSteps steps, appcore::DocumentFiles& files)
    : m_type(std::move(type)),
      m_steps(std::move(steps)),
      m_files(files),
      m_study(std::make_unique<Study>(Study::kDefaultName)) {}

template <typename Study>
CStudyDocuments<Study>::~CStudyDocuments() = default;

template <typename Study>
std::string CStudyDocuments<Study>::InitialLocation() const {
    const std::string folder = appcore::LastChosenFolder();
    return folder.empty() ? m_type.defaultFolder() : folder;
}

template <typename Study>
std::string CStudyDocuments<Study>::OfferedName() const {
    if (!m_path.empty()) {
        std::string folder, name;
        appcore::SplitDocumentPath(m_path, folder, name);
        return name;
    }
    return m_steps.title ? appcore::OfferedFileName(m_steps.title(), m_type.extension) : std::string();
}

template <typename Study>
bool CStudyDocuments<Study>::OnFileOpen() {
    const std::string chosen = m_files.ChooseFileToOpen("Open file...", InitialLocation(), m_type.filter);
    return !chosen.empty() && OpenFile(chosen);
}

template <typename Study>
bool CStudyDocuments<Study>::OpenFile(const std::string& chosen) {
    const std::string path = appcore::UniqueFileToOpen(chosen, m_type.extension);
    if (path.empty())
        return false;
    appcore::LastFileFolder() = path;
    // One file, one window: a file open in another window is not loaded a
    // second time, where two saves would overwrite each other's work.
    if (m_files.BringOtherWindowForward(path))
        return false;
    Study loaded(m_study->GetName());
    platform::UserFile file;
    {
        const Wait wait(m_files);
        file = platform::readUserFile(path, platform::kLargestUserDataFile);
        if (!file.wasRead()) {
            // The window keeps its study. Another's study may be there,
            // unread: a save over it asks first.
            framework::ShowOpenFailedMessage(kOpenFailed, path, file.reason);
            if (file.outcome != platform::UserFileOutcome::absent)
                framework::RememberProgramFile(path, file.stamp);
            return false;
        }
        try {
            loaded.LoadFromFileBytes(file.bytes, path);
        } catch (const framework::CCalyxException& failure) {
            if (failure.GetCode() == 1 && OpenedAsAnotherKind(path, file.bytes))
                return false;
            framework::ShowPlainMessage(failure.GetMessage());
            if (failure.GetCode() == 1)
                return false;
        } catch (const platform::ArchiveError& failure) {
            if (OpenedAsAnotherKind(path, file.bytes))
                return false;
            // Where the content stopped being a study of this kind.
            framework::ShowInvalidContentMessage(kOpenFailed, path, failure.what());
            return false;
        }
    }
    ShowLoadedStudy(loaded, path, file.stamp);
    // The bytes shown are those remembered: a change since the read, even
    // while the study was loaded, asks before a save.
    m_known.Remember(path, file.stamp);
    if (m_steps.afterOpen)
        m_steps.afterOpen();
    return true;
}

template <typename Study>
bool CStudyDocuments<Study>::OpenedAsAnotherKind(const std::string& path, std::string_view bytes) {
    const std::optional<StudyFileType> kind = OtherKindOf<Study>(bytes, path);
    if (!kind)
        return false;
    if (!m_files.OpenInWindowOfKind(kind->docName, path))
        framework::ShowOpenFailedMessage(
            kOpenFailed, path, std::string("it is ") + kind->studyName + ", which this window does not open");
    return true;
}

template <typename Study>
void CStudyDocuments<Study>::NameFile(const std::string& path) {
    std::string folder, name;
    appcore::SplitDocumentPath(path, folder, name);
    text(*m_study, "LoadFileName") = platform::textOfFileName(name);
    text(*m_study, "LoadFilePath") = platform::textOfFileName(folder);
}

template <typename Study>
void CStudyDocuments<Study>::ShowLoadedStudy(const Study& loaded, const std::string& path,
                                             const platform::FileStamp& stamp) {
    if (m_steps.replacing)
        m_steps.replacing();
    m_study->CopyAll(loaded);
    NameFile(path);
    m_path = path;
    m_steps.setTitle(path);
    if (m_steps.showLoaded)
        m_steps.showLoaded();
    else
        m_steps.showStudy();
    // The results came with the file: they carry its name, and say so when
    // they record other inputs than it holds. Results that record none are
    // those of the inputs they came with.
    m_resultsInputs.reset();
    bool otherInputs = false;
    if (const framework::CResultsSet* results = m_study->GetResults()) {
        if (m_steps.resultsInputsChanged)
            otherInputs = m_steps.resultsInputsChanged(*m_study, *results).value_or(false);
        m_resultsInputs = ResultsInputs{InputsDigestOf(*m_study), otherInputs};
    }
    NameResults(otherInputs, stamp);
}

template <typename Study>
bool CStudyDocuments<Study>::ResultsOfOtherInputs(std::uint64_t digest) const {
    if (m_study->GetResults() == nullptr || !m_resultsInputs)
        return false;
    return OtherInputsThan(*m_study, digest, *m_study->GetResults(), *m_resultsInputs,
                           m_steps.resultsInputsChanged);
}

template <typename Study>
void CStudyDocuments<Study>::NameResults(bool inputsChanged, const platform::FileStamp& stamp) {
    m_resultsPath = m_path;
    if (!m_steps.nameResults)
        return;
    results::ResultsName name{.inputsChanged = inputsChanged};
    if (!m_path.empty())
        name.stamp = stamp;
    if (m_resultsInputs)
        name.otherInputsIn = [known = *m_resultsInputs, check = m_steps.resultsInputsChanged](
                                 std::string_view bytes, const std::string& path,
                                 const framework::CResultsSet& results) {
            return OtherInputsInFile<Study>(bytes, path, results, known, check);
        };
    m_steps.nameResults(name);
}

template <typename Study>
void CStudyDocuments<Study>::Written() {
    m_files.StudyFileWritten();
}

template <typename Study>
void CStudyDocuments<Study>::ResultsCalculated() {
    m_resultsInputs = ResultsInputs{InputsDigestOf(*m_study), false};
    if (m_path.empty() || m_study->GetResults() == nullptr) {
        NameResults(false, m_known.Stamp());
        return;
    }
    // Unsaved changes, or another program's since, leave the file with
    // other inputs than those just calculated from: the results say so from
    // the start, and the file read here is the one they look at later.
    const platform::UserFile file = platform::readUserFile(m_path, platform::kLargestUserDataFile);
    const bool otherInputs =
        !file.wasRead() || OtherInputsInFile<Study>(file.bytes, m_path, *m_study->GetResults(), *m_resultsInputs,
                                                    m_steps.resultsInputsChanged);
    NameResults(otherInputs, file.stamp);
}

template <typename Study>
bool CStudyDocuments<Study>::OnFileSave() {
    m_steps.storeControls();
    if (m_path.empty())
        return OnFileSaveAs();
    if (!Write(m_path))
        return false;
    // The file the results are named after holds the present inputs now.
    if (m_study->GetResults() != nullptr && m_resultsPath == m_path)
        NameResults(ResultsOfOtherInputs(InputsDigestOf(*m_study)), m_known.Stamp());
    Written();
    return true;
}

template <typename Study>
bool CStudyDocuments<Study>::OnFileSaveAs() {
    m_steps.storeControls();
    const std::string chosen =
        m_files.ChooseFileToSave("Save file as ...", InitialLocation(), OfferedName(), m_type.filter);
    if (chosen.empty())
        return false;
    const std::string path = appcore::FileToSave(
        chosen, m_type.extension, [this](const std::string& file) { return m_files.SaveRefusedAt(file); });
    if (path.empty())
        return false;
    appcore::LastFileFolder() = path;
    // The names travel inside the file; a failed write takes them back.
    const std::string oldName = text(*m_study, "LoadFileName");
    const std::string oldFolder = text(*m_study, "LoadFilePath");
    NameFile(path);
    if (!Write(path)) {
        text(*m_study, "LoadFileName") = oldName;
        text(*m_study, "LoadFilePath") = oldFolder;
        return false;
    }
    m_path = path;
    m_steps.setTitle(path);
    // Results calculated from other inputs than the study now holds keep
    // the name they were calculated under (and say so once that file holds
    // the present inputs); a study without results has no results to name.
    const std::uint64_t digest = m_resultsInputs ? InputsDigestOf(*m_study) : 0;
    if (!m_resultsInputs || m_resultsInputs->digest == digest || m_resultsPath == path)
        NameResults(ResultsOfOtherInputs(digest), m_known.Stamp());
    Written();
    return true;
}

template <typename Study>
bool CStudyDocuments<Study>::Write(const std::string& path) {
    // Another program may have written the file since this window read it.
    // A link the document was opened through or saved as stays; the file
    // behind it is written, unless another window shows that file (a name
    // chosen for Save As, or a link put in place of this window's file,
    // before the save or while it asks).
    const framework::SaveRefusal shownElsewhere = [&] { return m_files.SaveRefusedAt(path); };
    if (const std::optional<std::string> reason = shownElsewhere()) {
        framework::ShowSaveFailedMessage(kSaveFailed, path, *reason);
        return false;
    }
    if (!framework::MayReplaceUnreadFile(path))
        return false;
    std::optional<platform::FileStamp> written;
    try {
        written = framework::SaveUnlessKept(path, m_study->FileBytes(), m_known, kSinceThisWindow, shownElsewhere);
    } catch (const framework::CSaveRefused& refused) {
        framework::ShowSaveFailedMessage(kSaveFailed, path, refused.what());
        return false;
    } catch (const platform::FileError& failure) {
        framework::ShowSaveFailedMessage(kSaveFailed, path, failure);
        return false;
    }
    if (!written)
        return false;
    m_known.Remember(path, *written);
    return true;
}

template <typename Study>
bool CStudyDocuments<Study>::OnDefaultValues() {
    if (m_type.askBeforeDefaults && framework::AskQuestion(kReplaceValues) != framework::kIdYes)
        return false;
    if (m_steps.replacing)
        m_steps.replacing();
    m_study = std::make_unique<Study>(Study::kDefaultName);
    m_path.clear();
    m_known.Forget();
    m_resultsInputs.reset();
    m_resultsPath.reset();
    m_steps.showStudy();
    return true;
}

template class CStudyDocuments<CTheoreticalCycle>;
template class CStudyDocuments<cycle::CRealCycle>;
template class CStudyDocuments<CStandAloneCorvex>;

}  // namespace studies
