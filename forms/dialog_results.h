#pragma once

// The results a dialog with "Ok" and "Cancel" ends with, which are also the
// ids of those two buttons in its form. Qt's own Rejected (0) is never one of
// them.

namespace forms {

inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;

}  // namespace forms
