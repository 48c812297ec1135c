// Files that are plainly another tracker's format, told apart by their headers. A MOD without a
// signature has no mark of its own, so anything else counts as a MOD.
#pragma once
#include <filesystem>

// "XM", "S3M" or "IT" for a file that carries that format's mark; null otherwise (a file that
// cannot be read included: the loader reports that).
const char* OtherModuleFormat(const std::filesystem::path& file);
