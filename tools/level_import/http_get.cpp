/*
 * Makes one blocking GET request with libcurl and returns the body as a string. Http_Get sets up
 * the transfer, libcurl hands each piece of the body to Receive, and Receive enforces the size
 * limit while the data arrives. Failures come back as a result code, which Http_Get turns into an
 * exception.
 */
#include "http_get.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <memory>
#include <stdexcept>

namespace {

constexpr long kMostRedirections = 5;
constexpr char kProtocols[] = "http,https";

// Taking less than was offered ends the transfer with CURLE_WRITE_ERROR.
std::size_t Receive(char* data, std::size_t, std::size_t size, void* destination) {
    auto& body = *static_cast<std::string*>(destination);
    // Checked before appending, so the body never passes the limit; a reply of exactly
    // kLargestReply bytes still fits.
    if (body.size() + size > kLargestReply) return 0;
    body.append(data, size);
    return size;
}

}  // namespace

std::string Http_Get(const std::string& address, int timeout_Seconds) {
    const std::unique_ptr<CURL, void (*)(CURL*)> request(curl_easy_init(), curl_easy_cleanup);
    std::string body;
    char reason[CURL_ERROR_SIZE] = "";
    curl_easy_setopt(request.get(), CURLOPT_URL, address.c_str());
    curl_easy_setopt(request.get(), CURLOPT_PROTOCOLS_STR, kProtocols);
    // libcurl checks redirections against a list of their own, so the one above does not cover
    // them.
    curl_easy_setopt(request.get(), CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(request.get(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(request.get(), CURLOPT_MAXREDIRS, kMostRedirections);
    // Without this, the page sent with a 404 would be returned as if it were the document.
    curl_easy_setopt(request.get(), CURLOPT_FAILONERROR, 1L);
    // setopt is variadic and reads a long here, hence the conversion. The limit covers the whole
    // transfer, and 0 means none.
    curl_easy_setopt(request.get(), CURLOPT_TIMEOUT, long{timeout_Seconds});
    curl_easy_setopt(request.get(), CURLOPT_ERRORBUFFER, reason);
    curl_easy_setopt(request.get(), CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(request.get(), CURLOPT_WRITEDATA, &body);

    const CURLcode result = curl_easy_perform(request.get());
    if (result == CURLE_WRITE_ERROR) throw std::runtime_error(fmt::format("{}: the reply is too large", address));
    if (result != CURLE_OK)
        throw std::runtime_error(fmt::format("{}: {}", address, *reason ? reason : curl_easy_strerror(result)));
    return body;
}

std::string Escape_For_Address(const std::string& text) {
    // Length 0 has libcurl measure the text itself. "a b/c" becomes "a%20b%2Fc".
    const std::unique_ptr<char, void (*)(void*)> escaped(curl_easy_escape(nullptr, text.c_str(), 0), curl_free);
    return escaped.get();
}
