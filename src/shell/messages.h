// The program's messages, "$"-terminated for the DOS print-string service; the leading blank is part
// of each.
#pragma once
#include <cstdint>

inline constexpr char kInternalErrorMessage[] = " Internal Error. Restart the computer and try again.$";
inline constexpr char kFileNotFoundMessage[] = " File or path not found!$";
inline constexpr char kNotEnoughMemoryMessage[] = " Not enough memory!$";

// The return code of a run that ends on one of these messages, so that a launcher or a script can
// tell it from a normal end (0).
inline constexpr uint8_t kFailureReturnCode = 1;
