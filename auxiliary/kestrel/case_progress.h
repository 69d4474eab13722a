#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace auxiliary {

// A file the run cannot write: the program ends with the run-time error stop.
class KestrelIoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The progress file that the main program polls while the solver runs: four
// bytes, the number of the last finished case as a little-endian int32.
class CaseProgress {
public:
    // Stores the name (trailing blanks removed) and the case number; with
    // mode 2 also writes the file. The name is kept whole: a base name of 80
    // characters gives an 84-character progress name, and cutting it would
    // write the count under a name without its ".rcr". The new contents go to a
    // new file in the same folder that is then renamed over the progress
    // file (platform::writeWorkingFile), so a reader polling without a lock
    // sees either the old four bytes or the new ones, never an empty or torn
    // file, and a progress file another user made is replaced all the same.
    // Throws KestrelIoError, naming the file and the system's reason, when
    // the file cannot be written.
    void Write(const std::string& fileName, int mode, std::int32_t caseNumber);

    const std::string& fileName() const { return m_fileName; }
    std::int32_t lastCase() const { return m_lastCase; }

private:
    std::string m_fileName;
    std::int32_t m_lastCase = 0;
};

}  // namespace auxiliary
