#pragma once

#include <glib-object.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace inkaroo::art {

struct Unref {
    void operator()(void* object) const { g_object_unref(object); }
};

template <typename Object>
using Owned = std::unique_ptr<Object, Unref>;

// Frees the error, if there is one, and throws its message.
inline void throwOn(GError* error, const std::string& subject) {
    if (!error) return;
    const std::string message = subject + ": " + error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

} // namespace inkaroo::art
