/*
 * Turns versions into text and back, and reads the program's own version from the MERIDOX_VERSION
 * macro.
 */
#include "base/build_info.h"

#include <stdexcept>

#include "base/format.h"
#include "base/strings.h"

Version::Version(std::string_view text) {
    const std::vector<std::string> pieces = Strings::split(text, '.');
    const auto number = [&](int position) {
        // The count is checked before a piece is indexed, so "1.2" throws instead of reading past
        // the end, and "1.2.x" throws because its last piece is no number.
        const std::optional<int> parsed =
            pieces.size() == 3 ? Strings::parseInt(pieces[position]) : std::nullopt;
        if (!parsed) throw std::invalid_argument(strFormat("\"{0}\" is not a version", text));
        return *parsed;
    };
    *this = Version(number(0), number(1), number(2));
}

std::string Version::ToString() const { return "Version " + ToStringShort(); }
std::string Version::ToStringShort() const { return strFormat("{0}.{1}.{2}", v, r, c); }

Version BuildInfo::version() { return Version(MERIDOX_VERSION); }
