/*
 * Maps DOS handles to host streams opened for binary reading in the data directory. A name is
 * resolved first exactly, then by a case-folded scan of the directory. Handles are the lowest free
 * numbers from 5 up, with at most 15 open at once. Each service reports failure through a false
 * result and its error argument, and the destructor closes whatever is still open.
 */
#include "pc/dos_files.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace pc {
namespace {

constexpr uint16_t kFirstHandle = 5;  // 0..4 are the standard devices
constexpr size_t kMaxOpenFiles = 15;

// Rejects an empty name, ".", any name containing ".." anywhere and any name with a slash,
// backslash or colon, so the name is a single path component.
bool isPlainName(const std::string& name) {
    if (name.empty() || name == "." || name.find("..") != std::string::npos) return false;
    return name.find_first_of("/\\:") == std::string::npos;
}

std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

DosFiles::DosFiles(std::filesystem::path directory) : directory_(std::move(directory)) {}

DosFiles::~DosFiles() {
    for (auto& [handle, file] : files_) std::fclose(file);
}

std::filesystem::path DosFiles::resolve(const char* name) const {
    const std::string wanted = name;
    if (!isPlainName(wanted)) return {};
    std::error_code ec;
    const std::filesystem::path exact = directory_ / wanted;
    // Filesystem errors go to ec and count as not found; a directory fails is_regular_file here
    // and again in the scan.
    if (std::filesystem::is_regular_file(exact, ec)) return exact;
    const std::string folded = lowerCase(wanted);
    // The first entry whose lower-cased name matches is taken; of two that differ only in case,
    // which one comes first depends on the directory's order.
    for (const auto& entry : std::filesystem::directory_iterator(directory_, ec)) {
        if (lowerCase(entry.path().filename().string()) == folded && entry.is_regular_file(ec)) {
            return entry.path();
        }
    }
    return {};
}

bool DosFiles::open(const char* name, uint16_t& handle, uint16_t& error) {
    const std::filesystem::path path = resolve(name);
    std::FILE* file = path.empty() ? nullptr : std::fopen(path.c_str(), "rb");
    if (!file) {
        error = kErrorFileNotFound;
        return false;
    }
    // The limit is checked after opening, so a missing file reports error 2 even with 15 open, and
    // the stream just opened is closed before error 4.
    if (files_.size() >= kMaxOpenFiles) {
        std::fclose(file);
        error = kErrorTooManyOpenFiles;
        return false;
    }
    // With handles 5 and 7 open, a new file gets 6.
    uint16_t candidate = kFirstHandle;
    while (files_.count(candidate)) ++candidate;
    files_[candidate] = file;
    handle = candidate;
    return true;
}

bool DosFiles::seek(uint16_t handle, uint32_t position, uint16_t& error) {
    const auto it = files_.find(handle);
    if (it == files_.end()) {
        error = kErrorInvalidHandle;
        return false;
    }
    // The result is true for any open handle; the outcome of fseek does not change it.
    std::fseek(it->second, static_cast<long>(position), SEEK_SET);
    return true;
}

bool DosFiles::read(uint16_t handle, uint8_t* destination, uint16_t count, uint16_t& bytesRead,
                    uint16_t& error) {
    const auto it = files_.find(handle);
    if (it == files_.end()) {
        error = kErrorInvalidHandle;
        return false;
    }
    // A short count from fread still returns true with bytesRead set; 0 bytes read means nothing
    // was left.
    bytesRead = static_cast<uint16_t>(std::fread(destination, 1, count, it->second));
    return true;
}

bool DosFiles::close(uint16_t handle, uint16_t& error) {
    const auto it = files_.find(handle);
    if (it == files_.end()) {
        error = kErrorInvalidHandle;
        return false;
    }
    std::fclose(it->second);
    files_.erase(it);
    return true;
}

}  // namespace pc
