/*
 * Formats the "FILE:LINE: what" prefix that every located build error carries.
 */
#include "build_error.h"

namespace issuebuild {

BuildError ErrorAt(const std::string& file, int line, const std::string& what) {
    return BuildError(file + ":" + std::to_string(line) + ": " + what);
}

}  // namespace issuebuild
