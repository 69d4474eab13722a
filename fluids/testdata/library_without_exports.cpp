// A shared library that loads but exports none of the property library's
// routines.
extern "C" int calyx_test_unrelated_export() { return 0; }
