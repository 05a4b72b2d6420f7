#pragma once

#include <string>
#include <string_view>

namespace mg::net {

// An http, https, ws or wss address.
struct Address {
    bool secure = false;
    std::string authority;  // host and port, as written
    std::string host;       // an IPv6 address without its brackets
    unsigned short port = 0;
    std::string path;   // starts with "/"
    std::string query;  // without the "?"

    static Address parse(std::string_view url);  // throws NetError

    std::string target() const { return query.empty() ? path : path + '?' + query; }
    std::string httpUrl() const { return (secure ? "https://" : "http://") + authority + target(); }
    Address with(std::string_view parameters) const;
};

}  // namespace mg::net
