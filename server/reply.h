// A request to the score server and its reply, apart from HTTP, so that any
// transport can carry them; the replies every part of the server may give.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace server {

using HeaderList = std::vector<std::pair<std::string, std::string>>;

struct Request {
    std::string method;  // "GET", "POST", ...
    std::string target;  // path and query as they arrived
    HeaderList headers;  // names in any letter case
    std::string body;
};

struct Reply {
    int status;
    std::string body;
    std::string contentType = "text/plain; charset=utf-8";
    HeaderList headers = {};  // besides Content-Type
};

inline const Reply kMalformed{400, "malformed request\n"};
inline const Reply kNotFound{404, "not found\n"};
inline const Reply kWrongMethod{
    405, "method not allowed\n", "text/plain; charset=utf-8", {{"Allow", "GET, HEAD, POST"}}};
inline const Reply kStoreFailed{500, "score store failed\n"};

// The value of the first header of that name (in any letter case), or empty.
std::string_view HeaderValue(const HeaderList& headers, std::string_view name);

}  // namespace server
