/*
 * Reads at most the first 48 bytes of a file and returns the first format whose mark sits at its
 * offset. The S3M mark, at offset 44, ends exactly at byte 48.
 */
#include "module_format.h"

#include <array>
#include <fstream>
#include <string_view>

namespace {

struct FormatMark {
    const char* name;
    size_t offset;
    std::string_view mark;
};

constexpr std::array<FormatMark, 3> kMarks{{
    {"XM", 0, "Extended Module: "},
    {"S3M", 44, "SCRM"},
    {"IT", 0, "IMPM"},
}};

constexpr size_t kHeaderBytes = 48;

}  // namespace

const char* OtherModuleFormat(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<char, kHeaderBytes> header{};
    in.read(header.data(), header.size());
    // Only the bytes actually read count, so a short or unopened file matches no mark.
    const std::string_view read(header.data(), static_cast<size_t>(in.gcount()));
    for (const FormatMark& format : kMarks) {
        if (read.size() >= format.offset + format.mark.size() &&
            read.substr(format.offset, format.mark.size()) == format.mark) {
            return format.name;
        }
    }
    return nullptr;
}
