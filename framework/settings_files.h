#pragma once

// The two settings stores: the configuration of the distribution
// ("./Configuration.bin": title, version, start screen, module and
// exchanger-type switches, contact data) and the user's preferences
// ("./conf/Preferences.bin": unit system, default folders of the studies).
//
// Both files share one layout, lines ended by CR LF:
//   ***** FICHERO DE PERSONALIZACION DE Calyx *****
//   (empty line)
//   **BEGINPROTECTED**
//   KEY=value            one line per key, in the store's fixed order
//   **ENDPROTECTED**
// In the protected form (".bin") every byte of the key lines except the line
// ends is stored shifted up by kSettingsShift. Values are taken by position:
// the n-th "=" of the section gives the n-th key's value, whatever the key
// names say.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/trusted_links.h"

namespace platform {
class FileError;
}

namespace framework {

inline constexpr unsigned char kSettingsShift = 3;
inline constexpr std::size_t kSettingsMaxFileSize = 300000;
inline constexpr std::size_t kSettingsMaxLineLength = 499;

inline constexpr const char* kSettingsHeader = "***** FICHERO DE PERSONALIZACION DE Calyx *****";
inline constexpr const char* kBeginProtected = "**BEGINPROTECTED**";
inline constexpr const char* kEndProtected = "**ENDPROTECTED**";

class CProtectedSettingsFile {
public:
    virtual ~CProtectedSettingsFile() = default;

    // Each reads or writes the store's own file in the current directory and
    // throws CCalyxException (or shows a message) as the store defines.
    virtual void ReadPlainFile() = 0;
    virtual void ReadProtectedFile() = 0;
    virtual void WritePlainFile() = 0;
    virtual void WriteProtectedFile() = 0;
    // Fills values that the file left empty.
    virtual void ApplyDefaults() = 0;

    // ReadProtectedFile, then ApplyDefaults; exceptions pass to the caller.
    void Load();

    // The same operations on a given path. A failed read changes no value.
    void ReadProtectedFileFrom(const std::string& path);
    void ReadPlainFileFrom(const std::string& path);
    // Writes are atomic: a failed write leaves the previous file. Both
    // stores are files of the data folder, which every user who may write
    // its folder shares, and are written as such
    // (platform::FileOwner::dataFolder), through the links there that the
    // data folder's files follow (`played`: who made them, as a test plays
    // them).
    void WriteProtectedFileTo(const std::string& path, const platform::PlayedOwners& played = {});
    void WritePlainFileTo(const std::string& path);

    // text += key "=" value LF.
    static void AppendKeyValue(std::string& text, const std::string& key, const std::string& value);
    // Shifts the key lines up; returns the length of the text up to and
    // including the line end after the end marker (the text's length when
    // there is no end marker). The key lines start after the line end of the
    // begin marker; nothing changes when there is none.
    static std::size_t ScrambleProtectedSection(std::string& text);
    // Shifts the key lines back; returns the index of the first key line
    // (the text's length when there is no begin marker).
    static std::size_t UnscrambleProtectedSection(std::string& text);
    // From position: the text after the next "=" up to the end of its line
    // (a CR before the LF is dropped); position moves to that line end. Empty
    // and position at the end when there is no "=".
    static std::string NextBufferValue(const std::string& text, std::size_t& position);

    // The protected file's text as it is written (CR LF line ends).
    std::string BuildProtectedText() const;

protected:
    // One setting: its key and where its value lives.
    struct Field {
        const char* key;
        std::string* text;  // one of text and number is set
        int* number;
    };
    virtual std::vector<Field> Fields() = 0;
    std::vector<Field> ConstFields() const { return const_cast<CProtectedSettingsFile*>(this)->Fields(); }

    // What each store does on failure.
    [[noreturn]] virtual void FailProtectedOpen() const = 0;
    [[noreturn]] virtual void FailPlainOpen() const = 0;
    virtual void ReportMissingBeginMarker() const = 0;
    // A protected file that cannot be written: a value it cannot hold.
    virtual void FailProtectedWrite() const = 0;
    // The file system refused the write of the protected file at `path`
    // (as a message names it: made absolute) for the reason `failure`
    // gives; by default as FailProtectedWrite.
    virtual void FailProtectedFileWrite(const std::string& path, const platform::FileError& failure) const;
    [[noreturn]] virtual void FailPlainWrite() const = 0;
    virtual bool WritesEndMarkerInPlainForm() const = 0;

private:
    void AssignValues(const std::vector<std::string>& values);
    std::string BuildPlainText() const;
    std::string BuildKeyLinesText() const;
};

class CConfiguration : public CProtectedSettingsFile {
public:
    // The contact address used when EMAIL is empty.
    static constexpr const char* kDefaultEmail = "support@calyx.example";

    void ReadPlainFile() override;  // "./configuration.txt"
    // "./Configuration.bin", or when there is none the file of that name in
    // the program's own folder.
    void ReadProtectedFile() override;
    void WritePlainFile() override;      // "./Configuration.txt"
    void WriteProtectedFile() override;  // "./Configuration.bin"
    void ApplyDefaults() override;

    std::string PROGRAMTITLE;
    std::string PROGRAMSUBTITLE;
    int SPLASHWINDOW = 0;
    std::string SPLASHPATH;
    int COILDRAVEL = 0;
    int COILNORMAL = 0;
    std::string PROGRAMVERSION;
    int CORVEXDRAVEL = 0;
    int SHOWSTANDALONECORVEX = 0;
    int SHOWSATURATION = 0;
    int SHOWSUPERHEAT = 0;
    int SHOWTHEOCYCLE = 0;
    int SHOWPLATES = 0;
    int SHOWTOTALAREA = 0;
    int SHOWDETAILEDCOMP = 0;
    int SHOWSINGLEPOINTCOMP = 0;
    int SHOWPIPES = 0;
    int SHOWRECUPERATOR = 0;
    int SHOW4WAYVALVE = 0;
    int SHOWCAPILLARYTUBE = 0;
    int SHOWSHORTTUBE = 0;
    int ABOUTTYPE = 0;
    int SHOWDETAILSUMMARY = 0;
    int SHOWDETAILEXCHANGER = 0;
    int SHOWCONSTANTTEMP = 0;
    std::string EMAIL;
    std::string COMPANY;

protected:
    std::vector<Field> Fields() override;
    [[noreturn]] void FailProtectedOpen() const override;
    [[noreturn]] void FailPlainOpen() const override;
    void ReportMissingBeginMarker() const override;
    void FailProtectedWrite() const override;
    [[noreturn]] void FailPlainWrite() const override;
    bool WritesEndMarkerInPlainForm() const override { return true; }
};

class CPreferences : public CProtectedSettingsFile {
public:
    void ReadPlainFile() override;      // "./conf/Preferences.txt"
    void ReadProtectedFile() override;  // "./conf/Preferences.bin"
    void WritePlainFile() override;     // "./conf/Preferences.txt"
    // "./conf/Preferences.bin"; when it cannot be written, message 1003 is
    // shown ("Error opening preferences file.", followed by the file and the
    // system's reason when the file system refused it) and the previous
    // file stays.
    void WriteProtectedFile() override;
    // Empty folders become the current directory less its last 4 characters
    // (the program runs in "<data>/bin", so that is the data folder).
    void ApplyDefaults() override;

    int UNITSYSTEM = 0;  // 0 International, 1 Imperial
    // Folders as the file system names them (UTF-8), not texts of the code
    // page.
    std::string THEODEFAULTPATH;
    std::string REALDEFAULTPATH;

protected:
    std::vector<Field> Fields() override;
    [[noreturn]] void FailProtectedOpen() const override;
    [[noreturn]] void FailPlainOpen() const override;
    void ReportMissingBeginMarker() const override;
    void FailProtectedWrite() const override;
    void FailProtectedFileWrite(const std::string& path, const platform::FileError& failure) const override;
    [[noreturn]] void FailPlainWrite() const override;
    bool WritesEndMarkerInPlainForm() const override { return false; }
};

extern CConfiguration theConfiguration;
extern CPreferences thePreferences;

}  // namespace framework
