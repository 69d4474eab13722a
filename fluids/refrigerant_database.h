#pragma once

// The refrigerant database: every fluid the program offers, built once at
// start-up from the fluid folder. The current directory is the data folder's
// bin/, which holds Fluids_int/, the limits program `limites` and the
// property library `libthermolink.so`.

#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "fluids/limites_run.h"
#include "fluids/refrigerant.h"
#include "framework/refrigerant_names.h"
#include "framework/result_grid.h"

namespace fluids {

// Failure texts of LoadFluids (CCalyxException, code 2).
inline constexpr const char* kRefrigerantsFileFailed = "An error occurred creating the refrigerants file.";
inline constexpr const char* kLimitesStartFailed = "Failed to create Limites.exe process.";
inline constexpr const char* kLimitsFileFailed = "An error ocurred creating the limits file.";
inline constexpr const char* kLibraryFailed = "Can't find dynamic link library Thermolink.dll.";
// What LoadFluids shows once it is done, in one plain box (UTF-8): before
// each fluid file whose fluid cannot be used, with why (the property
// library's reason, a limits line that is not six numbers or is missing),
// one a line; then, after a blank line, before each ".mix" file that is
// there but cannot be read or holds no composition, with the system's
// reason or what it lacks. The load goes on without those fluids, and with
// those blends as one fluid each.
inline constexpr const char* kFluidsLeftOut =
    "These fluid files cannot be used: their fluids are left out of every list of refrigerants.";
inline constexpr const char* kCompositionsUnread =
    "The composition of these blends could not be read: each is shown as one fluid (100%).";

// How long a start-up waits for another copy of the program starting on the
// same data folder to be done with the fluid list. That copy holds it while
// its limites runs (at most kLimitesTimeLimit) and while it reads the
// fluids, a second or two: a sound start of the other copy, even a slow
// one, is waited for; one that holds the list for a minute has hung, or
// something else holds its lock, and the engineer is told rather than left
// waiting.
inline constexpr std::chrono::milliseconds kFluidListWaitLimit{60000};

// What LoadFluids waits for, how long at most, and the step that shows it.
struct FluidLoadWaits {
    enum class For { OtherCopy, Limites };
    std::chrono::milliseconds otherCopyLimit = kFluidListWaitLimit;
    std::chrono::milliseconds limitesLimit = kLimitesTimeLimit;
    // Called about every 100 ms while the load waits, with what it waits
    // for, how long so far and the limit; it returns promptly (the desktop
    // shows the wait and keeps its windows painting there). May be empty.
    std::function<void(For what, std::chrono::milliseconds waited, std::chrono::milliseconds limit)> waiting;
};

// "Another copy of Calyx is starting in the data folder\n/data/bin\nand has
// held its list of fluids for 60 s. ...": the folder as the file system
// names it, the text in UTF-8; the limit in whole seconds, rounded up.
std::string FluidListBusyText(const std::string& folder, std::chrono::milliseconds limit);

// The value the load gives every refrigerant's acentric factor; nothing shows
// or uses it.
inline constexpr double kAcentricFactorPlaceholder = 5.0;

struct RefrigerantPointerLess {
    using is_transparent = void;
    bool operator()(const std::unique_ptr<CRefrigerant>& a, const std::unique_ptr<CRefrigerant>& b) const {
        return RefrigerantNameLess()(a->GetName(), b->GetName());
    }
    bool operator()(const std::unique_ptr<CRefrigerant>& a, const std::string& b) const {
        return RefrigerantNameLess()(a->GetName(), b);
    }
    bool operator()(const std::string& a, const std::unique_ptr<CRefrigerant>& b) const {
        return RefrigerantNameLess()(a, b->GetName());
    }
};

class CRefrigerantDatabase : public framework::RefrigerantNames {
public:
    using RefrigerantSet = std::set<std::unique_ptr<CRefrigerant>, RefrigerantPointerLess>;

    CRefrigerantDatabase();
    ~CRefrigerantDatabase() override;
    CRefrigerantDatabase(const CRefrigerantDatabase&) = delete;
    CRefrigerantDatabase& operator=(const CRefrigerantDatabase&) = delete;

    // Builds the database from the current directory: lists Fluids_int/*.idx
    // (any letter case of the extension, byte order), writes
    // "Refrigerantes.txt" (made anew, whoever made the last one:
    // platform/working_file.h), runs ./limites and waits for it, reads
    // "Limites.txt", reads each fluid's constants through ./libthermolink.so
    // and its composition from its ".mix". 0 when done; -1 when there is no
    // fluid file (nothing shown). Failures throw CCalyxException (code 2)
    // with the texts above before any refrigerant is added; where a working
    // file cannot be made, removed or opened, CCalyxUtf8Exception with the
    // text, a line feed, the file and the system's reason
    // ("An error occurred creating the refrigerants file.\n/data/bin/
    // Refrigerantes.txt: Permission denied"; for "Limites.txt", and for a
    // limites that cannot be started, CCalyxUtf8ErrorException, an error of
    // the program); a library that cannot be loaded gives kLibraryFailed, a
    // line feed and the system loader's text, which names the file
    // (CCalyxUtf8Exception); a limites that
    // fails (an exit code other than 0, a signal) gives kLimitsFileFailed, a
    // line break and its own message (LimitesRun::Failure): so does a fluid
    // file that cannot be read (a folder, a pipe, no permission), which
    // limites names with the system's reason; one still running at
    // waits.limitesLimit is stopped and fails the same way. A
    // fluid whose limits line is missing or not six numbers, or that the
    // library cannot make current (its body cut short, a file beyond the
    // library's limit), is left out. A ".mix" file that is there but
    // cannot be read, or holds no composition, leaves its blend's
    // composition as one fluid's. Both are said in one plain box once the
    // load is done (kFluidsLeftOut, kCompositionsUnread, each file and why).
    // Installs the database as the
    // refrigerant names of older files. Another copy of the program building
    // the same files in this folder is waited for (their lock,
    // platform/working_files_lock.h), at most waits.otherCopyLimit: then
    // CCalyxUtf8Exception (code 2) with FluidListBusyText, nothing written.
    // A lock that cannot be held, or is lost before "Limites.txt" is read,
    // throws CCalyxUtf8Exception (code 2) with framework::
    // WorkingFilesLockText: no copy builds the list unguarded.
    int LoadFluids(const FluidLoadWaits& waits = {});

    // Exact name, case included; null when absent.
    CRefrigerant* Find(const std::string& name) const;
    bool Contains(const std::string& name) const override;
    // The ordered look-up; end() of GetRefrigerants() when absent.
    RefrigerantSet::const_iterator FindOrdered(const std::string& name) const;
    // Empties the box and adds every name in the database's order.
    void FillComboBox(framework::ResultComboBox& box) const;
    const RefrigerantSet& GetRefrigerants() const { return m_refrigerants; }

    // 1 and name + " (100%)" for a pure fluid (no readable ".mix"); 2 and the
    // composition read from folder/Fluids_int/<name>.mix for a blend. A
    // ".mix" whose count is 0 or less, or that does not hold all its
    // records, counts as pure.
    static int ReadComposition(const std::string& name, std::string& composition, const std::string& folder);
    // The display name of a fluid file name without its extension.
    static std::string NormaliseName(const std::string& fileName);

    // The constants of one fluid from the property library loaded by
    // LoadFluids: 0 done; -1 when no library is loaded; 1 when the library
    // cannot make the fluid current (its error number is not 0), and
    // `failure`, when given, gets the library's reason. Outputs are
    // untouched unless 0 is returned. The folder is not used: the library is
    // given "./FLUIDS_INT/" + name.
    int ReadFluidConstants(const std::string& name, const std::string& folder, double& molarMass,
                           double& criticalTemperature, double& criticalPressure, double& criticalDensity,
                           std::string* failure = nullptr);

    // Removes every refrigerant (tests and the program's exit).
    void Clear();

private:
    class Library;

    RefrigerantSet m_refrigerants;
    // Loaded only while LoadFluids runs.
    std::unique_ptr<Library> m_library;
};

// The program's database, empty until the start-up loads it.
extern CRefrigerantDatabase theRefrigerantDatabase;

}  // namespace fluids
