/*
 * Reads a TOML settings file over the built-in defaults. fieldsOf ties each dotted name to a
 * member of the Config, readTable walks the tables and looks the names up, and Assign checks and
 * stores each value. Wrong names and values are thrown as parse errors, just like bad syntax, so
 * readConfig turns them all into one kind of Refusal with a line number.
 */
#include "platform/desktop/config_file.h"

#include "platform/refusal.h"

#include <fmt/core.h>
#include <toml++/toml.h>

#include <filesystem>
#include <map>
#include <variant>

namespace inkaroo {
namespace {

// Wraps the pointer so that the variant can tell an address from a plain text, and std::visit
// picks the stricter check.
struct Address {
    std::string* text;
};
using Field = std::variant<bool*, std::string*, Address>;

// The pointers lead into `config`, which must outlive the map. A setting without a row here is
// refused when a file names it.
std::map<std::string, Field> fieldsOf(Config& config) {
    return {
        {"showLevelEditor", &config.showLevelEditor},
        {"doRumble", &config.doRumble},
        {"saves.salt", &config.saveSalt},
        {"statistics.url", Address{&config.statisticsUrl}},
        {"statistics.key", &config.statisticsKey},
        {"analytics.appleKey", &config.analyticsKeyApple},
        {"analytics.androidKey", &config.analyticsKeyAndroid},
        {"pages.appleStore", Address{&config.appleStoreUrl}},
        {"pages.otherStore", Address{&config.otherStoreUrl}},
        {"pages.maker", Address{&config.makerUrl}},
        {"pages.licence", Address{&config.licenceUrl}},
        {"pages.videoChannel", Address{&config.videoChannelUrl}},
        {"pages.social", Address{&config.socialPageUrl}},
        {"sharing.appId", &config.socialAppId},
        {"sharing.scorePicture", Address{&config.scorePictureUrl}},
        {"sharing.graphHost", Address{&config.socialGraphHost}},
        {"sharing.shortMessageHost", Address{&config.shortMessageHost}},
        {"editor.webHost", Address{&config.webHost}},
        {"products.pearls100.appleId", &config.pearls100.appleId},
        {"products.pearls100.googleId", &config.pearls100.googleId},
        {"products.pearls200.appleId", &config.pearls200.appleId},
        {"products.pearls200.googleId", &config.pearls200.googleId},
    };
}

// Stores one value and answers what is wrong with it, if anything. It never quotes the value, which may be a key.
struct Assign {
    const toml::node& value;

    template <class T>
    std::string_view store(T* field, std::string_view complaint) const {
        // An exact match converts nothing, so `doRumble = 1` is refused instead of being read as
        // true.
        const auto exact = value.value_exact<T>();
        if (exact) *field = *exact;
        return exact ? "" : complaint;
    }

    std::string_view operator()(bool* field) const { return store(field, "must be true or false"); }
    std::string_view operator()(std::string* field) const { return store(field, "must be a text in quotes"); }
    std::string_view operator()(Address field) const {
        // The text is stored before its form is checked. That does no harm, because a complaint
        // makes readConfig throw and the half-filled Config is dropped.
        if (const auto complaint = (*this)(field.text); !complaint.empty()) return complaint;
        return field.text->empty() || isWebAddress(*field.text) ? "" : "must be empty or an http or https address";
    }
};

// Nested tables build up the name: `appleId` under [products.pearls100] is reached with the prefix
// "products.pearls100." and looked up as "products.pearls100.appleId".
void readTable(const toml::table& table, const std::string& prefix, const std::map<std::string, Field>& fields) {
    for (const auto& [key, value] : table) {
        const std::string name = prefix + std::string{key.str()};
        const auto field = fields.find(name);
        // Only a table whose name is not itself a setting is entered. A table given where a value
        // belongs goes on to Assign, which rejects its type. Entering an unknown table raises no
        // complaint by itself, but each setting found inside it does.
        if (field == fields.end() && value.is_table()) {
            readTable(*value.as_table(), name + '.', fields);
            continue;
        }
        const auto complaint = field == fields.end() ? "is not a setting" : std::visit(Assign{value}, field->second);
        if (!complaint.empty()) throw toml::parse_error(fmt::format("{} {}", name, complaint).c_str(), value.source());
    }
}

// For a name that is not a plain file.
std::string whatIsThere(const std::string& path) {
    namespace fs = std::filesystem;
    // With an error code to fill, the call reports a failure there instead of throwing, and the
    // default case can pass on the system's message.
    std::error_code error;
    switch (fs::status(path, error).type()) {
    case fs::file_type::not_found: return "it is not there";
    case fs::file_type::directory: return "it is a folder";
    case fs::file_type::character:
    case fs::file_type::block: return "it is a device";
    case fs::file_type::fifo: return "it is a pipe";
    case fs::file_type::socket: return "it is a socket";
    default: return error ? error.message() : "it is not a file";
    }
}

} // namespace

Config readConfig(const std::string& path) {
    Config config;
    // No path means no settings file, and so the defaults alone.
    if (path.empty()) return config;
    constexpr std::string_view advice = "Mend it, or start the game with another --settings file or none.";
    // Links are followed, so a link to a plain file will do.
    if (!std::filesystem::is_regular_file(path))
        throw Refusal{"There is no settings file", path, whatIsThere(path), std::string{advice}};
    try {
        readTable(toml::parse_file(path), "", fieldsOf(config));
    } catch (const toml::parse_error& error) {
        throw Refusal{"The settings file has a mistake", path,
                      fmt::format("line {}: {}", error.source().begin.line, error.description()), std::string{advice}};
    }
    return config;
}

bool isWebAddress(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

} // namespace inkaroo
