#include "auxiliary/limites/fluid_limits.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <system_error>

#include "auxiliary/shared/file_output.h"
#include "auxiliary/shared/fixed_text.h"
#include "auxiliary/shared/free_format_reader.h"
#include "platform/archive.h"
#include "platform/c_numbers.h"
#include "platform/path_case.h"
#include "platform/user_file.h"
#include "platform/working_file.h"

namespace auxiliary {
namespace {

constexpr const char* kFluidListFile = "Refrigerantes.txt";
constexpr const char* kLimitsFile = "Limites.txt";
// "./Fluids_int/" takes 13 of the path's 80 characters.
constexpr std::size_t kMaxNameInPath = 67;

double realAt(std::string_view bytes, std::size_t offset) {
    platform::ArchiveReader in(bytes);
    in.skip(offset);
    return in.readDouble();
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// The fluid file of a listed name, found without regard to case; the path as
// written when nothing matches, so that the open fails naming it.
std::string fluidFilePath(std::string_view name) {
    const std::string relative = "Fluids_int/" + std::string(trimRight(name.substr(0, kMaxNameInPath)));
    if (auto found = platform::resolvePathIgnoringCase(".", relative)) {
        return found->string();
    }
    return "./" + relative;
}

}  // namespace

std::array<double, 6> FluidLimits::LimitsOfHead(std::string_view head) {
    std::array<double, 6> limits{};
    if (head.size() < kHeadSize) {
        throw std::invalid_argument("a fluid file head has " + std::to_string(kHeadSize) + " bytes");
    }
    for (std::size_t i = 0; i < limits.size(); ++i) {
        limits[i] = realAt(head, kLimitOffsets[i]);
    }
    return limits;
}

std::array<double, 6> FluidLimits::ReadHead(const std::string& path) {
    // Without waiting: a pipe at the name (busy or not) or a folder is
    // refused at once, with its reason.
    const platform::UserFile file = platform::readUserFileHead(path, kHeadSize);
    // Named as the engineer finds it, from the data folder's root.
    std::error_code ignored;
    const std::string named = std::filesystem::absolute(path, ignored).lexically_normal().string();
    if (!file.wasRead()) {
        throw FreeFormatError(named + ": cannot open the fluid file: " + file.reason);
    }
    if (file.bytes.size() < kHeadSize) {
        throw FreeFormatError(named + ": cannot read the fluid file head: the file ends after " +
                              std::to_string(file.bytes.size()) + " of " + std::to_string(kHeadSize) + " bytes");
    }
    return LimitsOfHead(file.bytes);
}

std::string FluidLimits::FormatLine(const std::array<double, 6>& limits) {
    const double fields[6] = {limits[0], limits[1], limits[2] * 1000.0, limits[3] * 1000.0, limits[4], limits[5]};
    std::string line;
    line.reserve(kLineLength + 2);
    for (double value : fields) {
        line += "  ";
        line += platform::formatFortranF(value, 20, 4);
    }
    line += "\r\n";
    return line;
}

void FluidLimits::WriteLimitsFile() {
    FreeFormatReader list = FreeFormatReader::Open(std::string("./") + kFluidListFile);
    std::int32_t count = 0;
    list.ReadInteger(count, "the number of fluids");

    // Made anew: another user's file from an earlier start cannot be
    // written in place.
    platform::Descriptor made = platform::createWorkingFile(kLimitsFile);
    std::unique_ptr<std::FILE, FileCloser> out(::fdopen(made.get(), "wb"));
    if (!out) {
        throw platform::FileError(kLimitsFile, "creating the file", errno);
    }
    made.release();
    for (std::int32_t i = 1; i <= count; ++i) {
        // A null value (an empty entry before a comma or slash) leaves the
        // field as it is: blank, so the fluid is not found and the run stops.
        FixedText<80> name = blankText<80>();
        list.ReadText(name, "the name of fluid " + std::to_string(i));
        const std::string line = FormatLine(ReadHead(fluidFilePath(view(name))));
        if (std::fwrite(line.data(), 1, line.size(), out.get()) != line.size() || std::fflush(out.get()) != 0) {
            throw platform::FileError(kLimitsFile, "writing", errno);
        }
    }
    if (std::fclose(out.release()) != 0) {
        throw platform::FileError(kLimitsFile, "closing", errno);
    }
}

int LimitesApp::WinMain() {
    // The program has no window: there is no window class to register.
    try {
        FluidLimits::WriteLimitsFile();
    } catch (const std::exception& e) {
        ErrorStop(e.what());
    }
    return 0;
}

}  // namespace auxiliary
