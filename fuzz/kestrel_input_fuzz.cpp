// The solver's input file (free format, parametric items).
#include <stdexcept>

#include "auxiliary/kestrel/kestrel_input_file.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::inputFile(fuzz::bytes(data, size), "Cuatro_elementos.txt");
    try {
        auxiliary::KestrelInputFile file = auxiliary::ReadKestrelInputFile(path);
        for (int i = 1; i <= file.caseCount; ++i)
            file.parametric->ApplyCase(i);
    } catch (const std::runtime_error&) {
        // The reader's documented failures (the program's error stop).
    }
    return 0;
}
