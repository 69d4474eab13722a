// The exports of libthermolink.so: fluid constants, saturation and
// single-phase property points with their labels, and property tables written
// as the binary results file "ResProps.bin" in the current directory.
//
// Calling convention: scalars by value; arrays, numeric outputs and texts by
// address, with no text lengths passed. Text fields have fixed lengths: a
// fluid path or name 80 characters, an error or message text 255, a label or
// unit 40. Input texts are blank-padded and need no terminating zero. Texts
// the library composes (labels, units, its own messages) are written as the
// text, one zero byte, then blanks to the field's length; texts of the fluid
// library are passed on as it writes them (blank-padded, no zero byte).
// Labels and units are Windows-1252 (degree 0xB0, cubed 0xB3, middle dot 0xB7,
// micro 0xB5).
//
// Units of the point values: temperatures degC (kelvin less 273.1499938964844,
// 273.15 held in single precision), pressures kPa, densities kg/m3,
// enthalpies kJ/kg, entropies and heat capacities kJ/(kg K), speeds of sound
// m/s, viscosities uPa s, thermal conductivities W/(m K). The tables store SI
// values: K, Pa, J/kg, J/(kg K), Pa s.
//
// An export given a null address for an array or output it must write
// returns at once without writing anything.
//
// Single-threaded: the exports share static data and the fluid library's one
// current fluid; calls must not overlap. No export ends the host process.
#ifndef THERMOLINK_THERMOLINK_H
#define THERMOLINK_THERMOLINK_H

#if defined(__GNUC__)
#define THERMOLINK_API __attribute__((visibility("default")))
#else
#define THERMOLINK_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

// Constants of the current fluid, in the fluid library's order: molar mass
// g/mol, triple-point temperature K, normal-boiling temperature K, critical
// temperature K, critical pressure Pa, critical density kg/m3, critical
// compressibility, acentric factor, dipole moment, gas constant. `component`
// 0 or 1 gives the whole fluid.
THERMOLINK_API void info_intdll(int component, double* molarMass, double* tripleT, double* boilingT,
                                double* criticalT, double* criticalP, double* criticalD, double* criticalZ,
                                double* acentric, double* dipole, double* gasConstant);

// Makes the fluid of `path` (80 characters, e.g. ".\FLUIDS_INT\R134a"
// blank-padded) current. `a`, `b` and `text` (255) receive the fluid library's
// component count, error number and text; callers rely only on the effect.
THERMOLINK_API void leeinfo_intdll(const char* path, int* a, int* b, char* text);

// Sets up the fluid of `path` (80 characters). Out: component count, error
// number (0 success) and the fluid library's error text (255).
THERMOLINK_API void setupint(const char* path, int* componentCount, int* errorCode, char* errorText);

// Saturation point of the current fluid: kind 1 takes `value` as a
// temperature in K, any other kind as a pressure in kPa. Fills the 20 values
// (liquid and vapour side by side; etiqsat names them). On a failure of the
// fluid library the error code and text are its own and the values not yet
// reached keep what they held.
THERMOLINK_API void saturacion(double value, int kind, double* values, int* errorCode, char* errorText);

// Labels (20 x 40 characters), units (20 x 40) and decimal counts (20) of the
// saturation point of `kind`.
THERMOLINK_API void etiqsat(int kind, char* labels, char* units, int* decimals);

// Single-phase point of the current fluid at `temperature_K` and
// `pressure_kPa`; the two integers are not used. Fills the 10 values. At
// exactly the bubble temperature of that pressure: error code 1 with its
// text, values unchanged.
THERMOLINK_API void sobrecalentado(double temperature_K, double pressure_kPa, int unused1, int unused2,
                                   double* values, int* errorCode, char* errorText);

// Labels (10 x 40), units (10 x 40) and decimal counts (10) of the
// single-phase point.
THERMOLINK_API void etiqvap(char* labels, char* units, int* decimals);

// Saturation table of the fluid named in `text` (its first 80 characters) over
// a temperature series (kind 1; from, to, step in K) or a pressure series
// (other kinds; in Pa). On success: error code 0, `text` 255 blanks and
// "ResProps.bin" written. Otherwise the code and message are in `errorCode`
// and `text` and no file is written (an earlier file is left as it was):
// 1-4 range outside the fluid's limits, 5 results file not written (or an
// older one under another letter case not removed: "Error opening temporary
// file.", a line feed, the file and the system's reason), 6 series not valid
// (step not positive, a value not finite, too many points), 9 unexpected
// internal failure, or the fluid library's own code (set-up or property
// call; its numbers overlap these, the text tells them apart). A negative
// code of the fluid library is a warning and does not end a saturation
// series. The file replaces an existing "ResProps.bin" of any letter case at
// once, whoever made it, never leaving a partly written file, and no other
// spelling of that name is left beside it; the new file can be read and
// written by whoever can write the folder.
THERMOLINK_API void saturado(int kind, double from, double to, double step, int* errorCode, char* text);

// Single-phase table of the fluid named in `text` at `pressure_Pa` over the
// temperatures from, to, step (K). Codes and file as saturado.
THERMOLINK_API void monofasicopt(double pressure_Pa, double from, double to, double step, int* errorCode,
                                 char* text);

#ifdef __cplusplus
}
#endif

#endif
