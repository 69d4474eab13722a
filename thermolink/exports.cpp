// The library's C exports. Each one catches every exception inside and
// reports it through its own error arguments where it has them: an exception
// must never cross into the host, and nothing here may end the host process.
// Each one first clears the upper vector state that the host may have left
// in use (platform/vector_state.h), as the desktop program's GUI libraries do.
#include <algorithm>
#include <exception>
#include <new>
#include <span>
#include <string>

#include "auxiliary/shared/fixed_text.h"
#include "fluidcore/fluidcore.h"
#include "platform/vector_state.h"
#include "thermolink/fluid_engine.h"
#include "thermolink/property_points.h"
#include "thermolink/property_tables.h"
#include "thermolink/thermolink.h"

namespace thermolink {

// The exports take no buffer lengths from the host; these two are what the fluid library is told
// about the path and text fields it gets.
constexpr int kPathLength = FLUIDCORE_PATH_LENGTH;
constexpr int kTextLength = FLUIDCORE_TEXT_LENGTH;

namespace {

// Built on the first table call and then shared by both table exports. The exports call it inside
// their try blocks, so a failure during construction is reported like any other, and the next call
// tries the construction again.
PropertyTables& tables() {
    static PropertyTables instance(fluidcoreEngine());
    return instance;
}

// Called from a catch block: turns the exception in flight into an error
// code and message for exports that have error arguments.
void reportException(int* errorCode, char* text) {
    std::string message;
    // A bare throw brings back the exception that the caller's handler holds, so one place can
    // sort it by type. With no exception in flight it would end the process through
    // std::terminate, hence the call from a catch block only.
    try {
        throw;
    } catch (const std::bad_alloc&) {
        // std::bad_alloc derives from std::exception, so its handler has to stand first or this
        // message would never be chosen.
        message = "Not enough memory for the property calculation.";
    } catch (const std::exception& e) {
        message = std::string("Internal error of the property library: ") + e.what();
    } catch (...) {
        message = "Internal error of the property library.";
    }
    // The two outputs are checked apart, so a caller with only one of them still gets that one.
    if (errorCode != nullptr)
        *errorCode = kInternalFailure;
    if (text != nullptr) {
        // The whole field of 255 characters is filled, not just the length of the message, so the
        // host's buffer must have that size.
        auxiliary::fillField(std::span<char>(text, kErrorTextLength), message, true);
    }
}

}  // namespace
}  // namespace thermolink

using thermolink::kPathLength;
using thermolink::kTextLength;
using thermolink::reportException;

extern "C" {

THERMOLINK_API void info_intdll(int component, double* molarMass, double* tripleT, double* boilingT,
                                double* criticalT, double* criticalP, double* criticalD, double* criticalZ,
                                double* acentric, double* dipole, double* gasConstant) {
    platform::clearUpperVectorState();
    // The library takes the component number by address, while the host passes it by value.
    INFO_INT(&component, molarMass, tripleT, boilingT, criticalT, criticalP, criticalD, criticalZ, acentric, dipole,
             gasConstant);
    if (criticalP != nullptr)
        *criticalP *= 1000.0;  // kPa to Pa
    // The factor is the molar mass that the call above has just written. For example, 4 mol/dm3 at
    // 100 g/mol is 400 g/dm3, which is 400 kg/m3.
    if (criticalD != nullptr && molarMass != nullptr) {
        *criticalD *= *molarMass;  // mol/dm3 to kg/m3
    }
}

THERMOLINK_API void leeinfo_intdll(const char* path, int* a, int* b, char* text) {
    platform::clearUpperVectorState();
    LEEINFO_INT(path, kPathLength, a, b, text, kTextLength);
}

THERMOLINK_API void setupint(const char* path, int* componentCount, int* errorCode, char* errorText) {
    platform::clearUpperVectorState();
    SETUP_INT(path, kPathLength, componentCount, errorCode, errorText, kTextLength);
}

THERMOLINK_API void saturacion(double value, int kind, double* values, int* errorCode, char* errorText) {
    platform::clearUpperVectorState();
    // The point routine takes references, so the pointers must be checked before they are
    // dereferenced below.
    if (values == nullptr || errorCode == nullptr || errorText == nullptr)
        return;
    try {
        thermolink::SaturationValues point;
        // The host's 20 values are read first because a failed point writes only some of them, or
        // none. Copying the array back then returns the unwritten ones as the host had them. An
        // exception skips the copy back, so the host's array stays as it was.
        std::copy_n(values, point.size(), point.begin());
        thermolink::saturationPoint(thermolink::fluidcoreEngine(), value, kind, point, *errorCode, errorText);
        std::copy(point.begin(), point.end(), values);
    } catch (...) {
        reportException(errorCode, errorText);
    }
}

THERMOLINK_API void etiqsat(int kind, char* labels, char* units, int* decimals) {
    platform::clearUpperVectorState();
    if (labels == nullptr || units == nullptr || decimals == nullptr)
        return;
    // The host provides 20 fields of 40 characters, 800 in all, in each of the two text buffers,
    // and 20 integers.
    thermolink::saturationLabels(kind, labels, units, decimals);
}

// The two unnamed integers are accepted to keep the call's signature and have no effect.
THERMOLINK_API void sobrecalentado(double temperature_K, double pressure_kPa, int, int, double* values,
                                   int* errorCode, char* errorText) {
    platform::clearUpperVectorState();
    if (values == nullptr || errorCode == nullptr || errorText == nullptr)
        return;
    try {
        thermolink::SinglePhaseValues point;
        // Same round trip as in saturacion, here with 10 values.
        std::copy_n(values, point.size(), point.begin());
        thermolink::singlePhasePoint(thermolink::fluidcoreEngine(), temperature_K, pressure_kPa, point, *errorCode,
                                     errorText);
        std::copy(point.begin(), point.end(), values);
    } catch (...) {
        reportException(errorCode, errorText);
    }
}

THERMOLINK_API void etiqvap(char* labels, char* units, int* decimals) {
    platform::clearUpperVectorState();
    if (labels == nullptr || units == nullptr || decimals == nullptr)
        return;
    // Ten fields of 40 characters, so 400 characters per text buffer, and ten integers.
    thermolink::singlePhaseLabels(labels, units, decimals);
}

THERMOLINK_API void saturado(int kind, double from, double to, double step, int* errorCode, char* text) {
    platform::clearUpperVectorState();
    if (errorCode == nullptr || text == nullptr)
        return;
    try {
        // The table routine is handed the host's own error code and text, so what it writes there
        // reaches the host without a copy.
        thermolink::tables().SaturationTable(kind, from, to, step, *errorCode, text);
    } catch (...) {
        reportException(errorCode, text);
    }
}

THERMOLINK_API void monofasicopt(double pressure_Pa, double from, double to, double step, int* errorCode,
                                 char* text) {
    platform::clearUpperVectorState();
    if (errorCode == nullptr || text == nullptr)
        return;
    try {
        // The pressure goes on in Pa, unlike the kPa that sobrecalentado takes.
        thermolink::tables().SinglePhaseTable(pressure_Pa, from, to, step, *errorCode, text);
    } catch (...) {
        reportException(errorCode, text);
    }
}

}  // extern "C"
