// The program's messages, "$"-terminated for the DOS print-string service; the leading blank is part
// of each.
#pragma once

inline constexpr char kInternalErrorMessage[] = " Internal Error. Restart the computer and try again.$";
inline constexpr char kFileNotFoundMessage[] = " File or path not found!$";
inline constexpr char kNotEnoughMemoryMessage[] = " Not enough memory!$";
