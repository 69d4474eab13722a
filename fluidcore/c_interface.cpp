// Placeholder definitions of the C routines: every routine reports that the
// engine is not built yet, so that callers can link and test their error paths.
#include "fluidcore.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

void writeText(char* out, int length, std::string_view text) {
  if (out == nullptr || length <= 0) return;
  const auto n = std::min<std::size_t>(text.size(), static_cast<std::size_t>(length));
  std::memcpy(out, text.data(), n);
  std::memset(out + n, ' ', static_cast<std::size_t>(length) - n);
}

void fail(int* ierr, char* herr, int herrLength) {
  if (ierr != nullptr) *ierr = FLUIDCORE_ERR_INTERNAL;
  writeText(herr, herrLength, "fluidcore: the property engine is not available in this build");
}

}  // namespace

extern "C" {

void SETUP_INT(const char*, int, int* ncomp, int* ierr, char* herr, int herrLength) {
  if (ncomp != nullptr) *ncomp = 0;
  if (ierr != nullptr) *ierr = FLUIDCORE_ERR_SETUP;
  writeText(herr, herrLength, "fluidcore: the property engine is not available in this build");
}
void LEEINFO_INT(const char* path, int pathLength, int* ncomp, int* ierr, char* text,
                 int textLength) {
  SETUP_INT(path, pathLength, ncomp, ierr, text, textLength);
}
void INFO_INT(const int*, double* a, double* b, double* c, double* d, double* e, double* f,
              double* g, double* h, double* i, double* j) {
  for (double* v : {a, b, c, d, e, f, g, h, i, j})
    if (v != nullptr) *v = 0.0;
}
void LIMITES_INT(double* a, double* b, double* c, double* d) {
  for (double* v : {a, b, c, d})
    if (v != nullptr) *v = 0.0;
}
void SATT_INT(const double*, const double*, const int*, double*, double*, double*, double*,
              double*, int* ierr, char* herr, int herrLength) {
  fail(ierr, herr, herrLength);
}
void SATP_INT(const double*, const double*, const int*, double*, double*, double*, double*,
              double*, int* ierr, char* herr, int herrLength) {
  fail(ierr, herr, herrLength);
}
void SATPALL(const double*, double*, double*, double*, double*, double*, double*, double*,
             double*, double*, double*, double*, double*, double*, double*, int* ierr,
             char* herr, int herrLength) {
  fail(ierr, herr, herrLength);
}
void SATPPHI(const double*, double*, double*, double*, double*, double*, int* ierr, char* herr,
             int herrLength) {
  fail(ierr, herr, herrLength);
}
void SATPW(const double*, double*, double*, int* ierr, char* herr, int herrLength) {
  fail(ierr, herr, herrLength);
}
void TPFLSH_INT(const double*, const double*, const double*, double*, double*, double*,
                double*, double*, double*, double*, double*, double*, double*, double*,
                double*, int* ierr, char* herr, int herrLength) {
  fail(ierr, herr, herrLength);
}
void PSFLSH_INT(const double*, const double*, const double*, double*, double*, double*,
                double*, double*, double*, double*, double*, double*, double*, double*,
                double*, int* ierr, char* herr, int herrLength) {
  fail(ierr, herr, herrLength);
}
void PHFLSH_INT(const double*, const double*, const double*, double*, double*, double*,
                double*, double*, double*, double*, double*, double*, double*, double*,
                double*, int* ierr, char* herr, int herrLength) {
  fail(ierr, herr, herrLength);
}
void TRNPRP_INT(const double*, const double*, const double*, double*, double*, int* ierr,
                char* herr, int herrLength) {
  fail(ierr, herr, herrLength);
}
void ERRMSG_INT(const int*, char*, int) {}

}  // extern "C"
