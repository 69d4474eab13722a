// The C interface of libfluidcore.so: the property routines that kestrel and
// libthermolink.so call. One current fluid per process; the C++ core beneath
// (fluidcore/*.h) is reentrant.
//
// Calling convention
// - Every argument passes by address, in the order below.
// - Each text argument is immediately followed by its length, a 4-byte int
//   passed by value (the hidden length of a character argument). Input texts
//   are fixed-length, blank-padded fields and need no terminating zero; a
//   zero byte inside a field ends it early. Output texts are written as the
//   message followed by blanks up to the given length, without a zero byte.
// - Units: temperature K, pressure kPa, density mol/dm3, enthalpy and internal
//   energy J/mol, entropy and heat capacity J/(mol K), speed of sound m/s,
//   viscosity uPa s, thermal conductivity W/(m K).
// - A composition is an array of FLUIDCORE_NC mole fractions. Input
//   compositions are ignored: each fluid file describes one fluid (a blend at
//   its fixed composition). Output compositions are always fully written; for
//   a pure fluid they are (1, 0, ..., 0).
// - Routines with an error output set it to 0 and fill the text with blanks on
//   success. On failure the error number is positive (see FLUIDCORE_ERR_*),
//   the text says what failed and where, and the numeric outputs are 0.
//   No routine returns NaN and every iteration is bounded.
// - Heat capacities: the flash routines give cv before cp.
// - Single-phase quality: below 0 (-998) for liquid, above 1 (998) for
//   vapour; above the critical temperature a state denser than the critical
//   density counts as liquid. In single phase the liquid and vapour density
//   outputs equal the density.
#ifndef FLUIDCORE_FLUIDCORE_H
#define FLUIDCORE_FLUIDCORE_H

#if defined(__GNUC__)
#define FLUIDCORE_API __attribute__((visibility("default")))
#else
#define FLUIDCORE_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

#define FLUIDCORE_NC 20            // length of a composition array
#define FLUIDCORE_PATH_LENGTH 80   // length of a fluid path field
#define FLUIDCORE_TEXT_LENGTH 255  // length of an error text field

// Error numbers (0 is success).
#define FLUIDCORE_ERR_BELOW_TMIN 1      // temperature below the fluid's minimum
#define FLUIDCORE_ERR_ABOVE_TMAX 2      // temperature above the fluid's maximum
#define FLUIDCORE_ERR_BELOW_PMIN 3      // pressure below the fluid's minimum
#define FLUIDCORE_ERR_ABOVE_PMAX 4      // pressure above the fluid's maximum
#define FLUIDCORE_ERR_ABOVE_CRITICAL 5  // saturation asked above the critical point
#define FLUIDCORE_ERR_BAD_INPUT 6       // not a number, non-positive, bad phase flag
#define FLUIDCORE_ERR_NO_CONVERGENCE 7  // an iteration failed; the text says where
#define FLUIDCORE_ERR_OUT_OF_RANGE 8    // no state of the fluid fits the inputs
#define FLUIDCORE_ERR_NOT_AVAILABLE 9   // the fluid has no model for this property
#define FLUIDCORE_ERR_INTERNAL 10       // unexpected failure inside the library
#define FLUIDCORE_ERR_SETUP 100         // the fluid could not be set up
#define FLUIDCORE_ERR_NO_FLUID 101      // no fluid has been set up

// Makes the fluid of `path` current. `path` names the fluid file without its
// extension (".\Fluids_int\R134a"): backslashes count as slashes, the folder
// and file names are matched without regard to case, ".idx" is appended.
// Out: `ncomp` number of components of the fluid (1 for a pure fluid),
// `ierr` 0 or FLUIDCORE_ERR_SETUP with the reason in `herr`. On failure the
// previous current fluid stays current.
FLUIDCORE_API void SETUP_INT(const char* path, int pathLength, int* ncomp, int* ierr, char* herr, int herrLength);

// Same effect as SETUP_INT. Out: `ncomp` number of components, `ierr` error
// number (as SETUP_INT), `text` the fluid's name or the error text.
FLUIDCORE_API void LEEINFO_INT(const char* path, int pathLength, int* ncomp, int* ierr, char* text, int textLength);

// Constants of the current fluid. `icomp` 0 or 1 (any component number)
// gives the whole fluid. Out, in order: molar mass g/mol, triple-point
// temperature K, normal-boiling temperature K (0 when the fluid has none),
// critical temperature K, critical pressure kPa, critical density mol/dm3,
// critical compressibility, acentric factor, dipole moment debye (0 when
// unknown), gas constant J/(mol K). With no current fluid all are 0.
FLUIDCORE_API void INFO_INT(const int* icomp, double* wmm, double* ttrp, double* tnbpt, double* tc, double* pc,
                            double* dc, double* zc, double* acf, double* dip, double* rgas);

// Working limits of the current fluid, the same as the fluid file's head:
// minimum pressure kPa, maximum pressure kPa, maximum temperature K,
// minimum temperature K. With no current fluid all are 0.
FLUIDCORE_API void LIMITES_INT(double* pmin, double* pmax, double* tmax, double* tmin);

// Saturation at temperature `t` (K). `kph` 1 bubble point, 2 dew point.
// Out: pressure kPa, liquid and vapour densities mol/dm3, liquid and vapour
// compositions. Valid from the minimum temperature up to and including the
// critical temperature.
FLUIDCORE_API void SATT_INT(const double* t, const double* z, const int* kph, double* p, double* dl, double* dv,
                            double* x, double* y, int* ierr, char* herr, int herrLength);

// Saturation at pressure `p` (kPa). `kph` 1 bubble point, 2 dew point.
// Out: temperature K, liquid and vapour densities, compositions. Valid from
// the pressure at the minimum temperature up to and including the critical
// pressure.
FLUIDCORE_API void SATP_INT(const double* p, const double* z, const int* kph, double* t, double* dl, double* dv,
                            double* x, double* y, int* ierr, char* herr, int herrLength);

// Both saturated states at pressure `p` (kPa). Out, in order: bubble and dew
// temperatures K, liquid and vapour densities, liquid and vapour enthalpies,
// liquid and vapour internal energies, liquid and vapour entropies, liquid
// and vapour cv, liquid and vapour cp. The liquid is the bubble point and the
// vapour the dew point. Heat capacities and speeds of sound diverge at the
// critical point; there they are given as a large finite value.
FLUIDCORE_API void SATPALL(const double* p, double* tbub, double* tdew, double* dl, double* dv, double* hl,
                           double* hv, double* ul, double* uv, double* sl, double* sv, double* cvl, double* cvv,
                           double* cpl, double* cpv, int* ierr, char* herr, int herrLength);

// Transport properties of both saturated states at pressure `p` (kPa).
// Out: bubble temperature K, liquid and vapour viscosities uPa s, liquid and
// vapour thermal conductivities W/(m K).
FLUIDCORE_API void SATPPHI(const double* p, double* tbub, double* etal, double* etav, double* tcxl, double* tcxv,
                           int* ierr, char* herr, int herrLength);

// Speeds of sound m/s of both saturated states at pressure `p` (kPa).
FLUIDCORE_API void SATPW(const double* p, double* wl, double* wv, int* ierr, char* herr, int herrLength);

// Flash at temperature `t` (K) and pressure `p` (kPa). Out: density, liquid
// and vapour densities, liquid and vapour compositions, quality (molar
// basis), internal energy, enthalpy, entropy, cv, cp, speed of sound. A state
// exactly on the saturation line of a pure fluid is saturated liquid
// (quality 0).
FLUIDCORE_API void TPFLSH_INT(const double* t, const double* p, const double* z, double* d, double* dl, double* dv,
                              double* x, double* y, double* q, double* e, double* h, double* s, double* cv,
                              double* cp, double* w, int* ierr, char* herr, int herrLength);

// Flash at pressure `p` (kPa) and entropy `s` (J/(mol K)). Out: temperature,
// density, liquid and vapour densities, compositions, quality, internal
// energy, enthalpy, cv, cp, speed of sound. In two phase cv, cp and w are
// those of the saturated states weighted by quality (a cycle's reporting
// values, not thermodynamic derivatives of the mixture).
FLUIDCORE_API void PSFLSH_INT(const double* p, const double* s, const double* z, double* t, double* d, double* dl,
                              double* dv, double* x, double* y, double* q, double* e, double* h, double* cv,
                              double* cp, double* w, int* ierr, char* herr, int herrLength);

// Flash at pressure `p` (kPa) and enthalpy `h` (J/mol). Out: temperature,
// density, liquid and vapour densities, compositions, quality, internal
// energy, entropy, cv, cp, speed of sound (two phase as PSFLSH_INT).
FLUIDCORE_API void PHFLSH_INT(const double* p, const double* h, const double* z, double* t, double* d, double* dl,
                              double* dv, double* x, double* y, double* q, double* e, double* s, double* cv,
                              double* cp, double* w, int* ierr, char* herr, int herrLength);

// Viscosity uPa s and thermal conductivity W/(m K) at temperature `t` (K)
// and density `d` (mol/dm3). FLUIDCORE_ERR_NOT_AVAILABLE when the fluid has
// no transport model. Each property stands on its own: where one correlation
// gives no value (beyond its close-packed density) the other is still
// written, the refused one is 0, and the error (FLUIDCORE_ERR_OUT_OF_RANGE)
// names the property and the highest density it accepts there.
FLUIDCORE_API void TRNPRP_INT(const double* t, const double* d, const double* z, double* eta, double* tcx,
                              int* ierr, char* herr, int herrLength);

// Receives the caller's current error number and text after a call. Callers
// rely on no effect: nothing is written back and nothing else happens.
FLUIDCORE_API void ERRMSG_INT(const int* ierr, char* herr, int herrLength);

#ifdef __cplusplus
}
#endif

#endif
