#pragma once

#include <string>

namespace inkaroo {

struct ProductIds {
    std::string appleId;
    std::string googleId;

    friend bool operator==(const ProductIds&, const ProductIds&) = default;
};

// What a deployment sets in the settings file. An empty address sends and opens nothing.
struct Config {
    bool showLevelEditor = false;
    bool doRumble = false;

    // Changing it makes every existing save file fail its integrity check.
    std::string saveSalt = "7q!ink#4z-r0o";

    std::string statisticsUrl;
    std::string statisticsKey = "5d1c7a0e-93b4-4f62-8c1d-2e6b0a47f9c3";
    std::string analyticsKeyApple = "INKAROO0APPLE0LOCAL1";
    std::string analyticsKeyAndroid = "INKAROO0DROID0LOCAL2";

    std::string appleStoreUrl;
    std::string otherStoreUrl;
    std::string makerUrl;
    std::string licenceUrl;
    std::string videoChannelUrl;
    std::string socialPageUrl;

    std::string socialAppId;
    std::string scorePictureUrl;
    // These three are the start of an address, to which a path is added.
    std::string socialGraphHost;
    std::string shortMessageHost;
    std::string webHost;

    ProductIds pearls100{.appleId = "inkaroo.pearls100", .googleId = "inkaroo_pearls_100"};
    ProductIds pearls200{.appleId = "inkaroo.pearls200", .googleId = "inkaroo_pearls_200"};

    friend bool operator==(const Config&, const Config&) = default;
};

} // namespace inkaroo
