#pragma once
// One HTTP request: method, address, headers, body and the time-out every request must carry.

#include <chrono>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace delve::io {

enum class HttpMethod { Get, Post, Delete };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;  // http:// or https:// only
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;  // bytes, sent as they stand (POST)
    // The whole exchange must end within this time; a request without one is refused.
    std::chrono::milliseconds timeout{0};
    // Answers longer than this are cut off and reported as failures.
    std::size_t maxAnswerBytes = 32u * 1024u * 1024u;
    // Whether a redirect is followed (at most 5, http and https only). An address that was
    // checked before the request (a picture's, say) is fetched without one, so that an answer
    // cannot lead the request elsewhere.
    bool followRedirects = true;
    // Http::Send starts the transfer only this long after it was called (real time); until then
    // the request waits in the client, takes no connection and can be cancelled at no cost. Set
    // by HttpPacer; SendSync ignores it.
    std::chrono::milliseconds startDelay{0};

    static HttpRequest Get(std::string url, std::chrono::milliseconds timeout) {
        HttpRequest r;
        r.method = HttpMethod::Get;
        r.url = std::move(url);
        r.timeout = timeout;
        return r;
    }
    static HttpRequest Delete(std::string url, std::chrono::milliseconds timeout) {
        HttpRequest r;
        r.method = HttpMethod::Delete;
        r.url = std::move(url);
        r.timeout = timeout;
        return r;
    }
    static HttpRequest Post(std::string url, std::string body, std::chrono::milliseconds timeout) {
        HttpRequest r;
        r.method = HttpMethod::Post;
        r.url = std::move(url);
        r.body = std::move(body);
        r.timeout = timeout;
        return r;
    }
    HttpRequest& Header(std::string name, std::string value) {
        headers.emplace_back(std::move(name), std::move(value));
        return *this;
    }
};

}  // namespace delve::io
