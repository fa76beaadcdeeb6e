#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace inkaroo {

struct HttpReply {
    // 0 when no answer came.
    int status = 0;
    std::string body;

    bool networkError() const { return status == 0; }
    bool accepted() const { return status >= 200 && status < 300; }
};

class Http {
public:
    using Listener = std::function<void(const HttpReply&)>;

    virtual ~Http() = default;

    // Posts a form and returns at once; the listener, if any, is called before a later frame. An empty address sends
    // nothing and gives a network error.
    virtual void post(const std::string& url, const std::string& body, Listener listener) = 0;
};

// The address of a path on a host from the settings; empty when the host is.
inline std::string addressOn(std::string_view host, std::string_view path) {
    if (host.empty()) return {};
    if (host.ends_with('/')) host.remove_suffix(1);
    if (path.starts_with('/')) path.remove_prefix(1);
    return std::string{host} + '/' + std::string{path};
}

} // namespace inkaroo
