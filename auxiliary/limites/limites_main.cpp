#include "auxiliary/limites/fluid_limits.h"
#include "platform/atomic_file.h"

int main() {
    // "Limites.txt" beyond the file-size limit is a failed write (the error
    // stop), not a killed program.
    platform::ignoreFileSizeSignal();
    return auxiliary::LimitesApp::WinMain();
}
