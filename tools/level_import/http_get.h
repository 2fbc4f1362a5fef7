// Fetching one small document from a web server.
#pragma once

#include <cstddef>
#include <string>

// A sheet of a hundred levels is a tenth of it.
constexpr std::size_t kLargestReply = 1 << 20;

// The body of a successful reply. Throws, naming the address, on any failure, on a reply larger than kLargestReply, and
// on an address or a redirection that is not http or https.
std::string Http_Get(const std::string& address, int timeout_Seconds);

// `text` made safe to stand as one segment of an address.
std::string Escape_For_Address(const std::string& text);
