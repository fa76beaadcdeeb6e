#pragma once

#include "engine/engine.h"
#include "engine/scope.h"

namespace inkaroo {

class AnalyticsUtils;
class Database;
class Fonts;
class Holders;
class Library;
class SoundEngine;
struct Platform;
struct Settings;

// What nearly every module and object needs. Anything else is handed to it by name.
struct Context {
    Engine& engine;
    Random& rules;
    Random& decoration;
    const Platform& platform;
    Settings& settings;
    Holders& holders;
    Library& library;
    Fonts& fonts;
    Database& database;
    SoundEngine& sound_engine;
    AnalyticsUtils& analytics_utils;
};

// The base of modules and of the things they make: the context at hand, and a scope that ends with the object.
class GameObject : protected Context {
public:
    Scope scope{engine};

protected:
    explicit GameObject(const Context& shared) : Context(shared) {}
    ~GameObject() = default;

    const Context& context() const { return *this; }
};

} // namespace inkaroo
