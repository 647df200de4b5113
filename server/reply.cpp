// Header lookup for replies and requests.
#include "server/reply.h"

#include <algorithm>
#include <cctype>

namespace server {

// Names are compared letter by letter ignoring case, and the first match wins. An absent header
// and an empty value both give an empty view.
std::string_view HeaderValue(const HeaderList& headers, std::string_view name) {
    const auto sameLetters = [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    };
    for (const auto& [key, value] : headers)
        if (key.size() == name.size() && std::equal(key.begin(), key.end(), name.begin(), sameLetters))
            return value;
    return {};
}

}  // namespace server
