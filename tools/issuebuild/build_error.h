// The one error the issue builder reports: a message that names the file and line at fault.
#pragma once
#include <stdexcept>
#include <string>

namespace issuebuild {

struct BuildError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// "FILE:LINE: what", the form editors and terminals link to the place.
BuildError ErrorAt(const std::string& file, int line, const std::string& what);

}  // namespace issuebuild
