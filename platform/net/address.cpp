/*
 * Splits a URL into the parts that requests need, and throws NetError at the first rule it breaks.
 * Parsing eats the text from the left: scheme, authority, path, then query, with the fragment
 * dropped. The authority is kept as written for building URLs, while host and port are also taken
 * out of it.
 */
#include "platform/net/address.h"

#include <algorithm>
#include <charconv>

#include "platform/net/network.h"

namespace mg::net {
namespace {

// Removes and returns what comes before the first of these characters.
std::string_view takeUntil(std::string_view& text, std::string_view stops) {
    // When no stop is found, the position is npos and the whole text is taken.
    const std::string_view taken = text.substr(0, text.find_first_of(stops));
    text.remove_prefix(taken.size());
    return taken;
}

void require(bool condition, const char* fault) {
    if (!condition) throw NetError(std::string("the address ") + fault);
}

}  // namespace

Address Address::parse(std::string_view url) {
    while (url.starts_with(' ')) url.remove_prefix(1);
    while (url.ends_with(' ')) url.remove_suffix(1);
    require(std::ranges::none_of(url, [](unsigned char c) { return c <= ' '; }), "holds a blank or control character");

    std::string scheme(takeUntil(url, ":"));
    // Lowers ASCII capitals, so "HTTPS" matches; no other printable character turns into a letter.
    for (char& c : scheme) c |= 0x20;
    Address address;
    address.secure = scheme == "https" || scheme == "wss";
    require(url.starts_with("://") && (address.secure || scheme == "http" || scheme == "ws"), "has no known scheme");
    url.remove_prefix(3);

    std::string_view rest = takeUntil(url, "/?#");
    address.authority = rest;
    if (rest.starts_with('[')) {
        address.host = takeUntil(rest, "]").substr(1);
        require(!rest.empty(), "has no closing bracket");
        rest.remove_prefix(1);
    } else {
        address.host = takeUntil(rest, ":");
    }
    require(!address.host.empty() && address.host.find_first_of("@\\") == std::string::npos, "has no valid host");
    address.port = address.secure ? 443 : 80;
    if (!rest.empty()) {
        const char* end = rest.data() + rest.size();
        // A bare ":" and a port above 65535 both come back as errors.
        const auto [stop, error] = std::from_chars(rest.data() + 1, end, address.port);
        require(rest.front() == ':' && error == std::errc() && stop == end, "has no valid port");
    }

    address.path = takeUntil(url, "?#");
    if (address.path.empty()) address.path = "/";
    if (url.starts_with('?')) address.query = takeUntil(url, "#").substr(1);
    return address;
}

Address Address::with(std::string_view parameters) const {
    Address address = *this;
    if (!query.empty()) address.query += '&';
    // Parameters are added as given, so the caller must have escaped them.
    address.query += parameters;
    return address;
}

}  // namespace mg::net
