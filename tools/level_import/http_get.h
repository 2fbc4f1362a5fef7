// Fetching one small document from a web server.
#pragma once

#include <string>

// The body of a successful reply. Throws, naming the address, on any failure, on a reply of more than a megabyte, and
// on an address or a redirection that is not http or https.
std::string Http_Get(const std::string& address, int timeout_Seconds);

// `text` made safe to stand as one segment of an address.
std::string Escape_For_Address(const std::string& text);
