#pragma once

#include "engine/time.h"
#include "platform/http.h"

#include <memory>
#include <vector>

namespace inkaroo {

class CurlHttp final : public Http {
public:
    CurlHttp();
    ~CurlHttp() override;

    void post(const std::string& url, const std::string& body, Listener listener) override;

    // Moves the requests on without waiting, and answers whether any is still under way.
    bool transfer();
    // Tells the listeners of those that are done.
    void deliver();
    // Gives what is still under way that long to leave. Nobody is told the outcome.
    void drain(Ms patience);

private:
    struct Request;
    struct Session;

    // Made at the first request, because starting TLS takes time that most runs can save.
    std::unique_ptr<Session> session;
    std::vector<std::unique_ptr<Request>> requests;
};

} // namespace inkaroo
