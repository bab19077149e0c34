#pragma once
// The component types that scene data can name, and the methods a button in scene data can call.

#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace engine {

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    using Finder = std::function<Component*(GameObject&)>;
    using Method = std::function<void(Component&, const std::string& arg)>;

    // Adds a type under its name; the returned object adds its callable methods.
    template <class T>
    class Type {
    public:
        explicit Type(std::string n) : name(std::move(n)) {}
        Type& Method(const std::string& method, void (T::*fn)()) {
            AddMethod(name, method, [fn](Component& c, const std::string&) { (static_cast<T&>(c).*fn)(); });
            return *this;
        }
        Type& Method(const std::string& method, void (T::*fn)(int)) {
            AddMethod(name, method, [fn](Component& c, const std::string& arg) { (static_cast<T&>(c).*fn)(std::atoi(arg.c_str())); });
            return *this;
        }
        Type& Method(const std::string& method, void (T::*fn)(const std::string&)) {
            AddMethod(name, method, [fn](Component& c, const std::string& arg) { (static_cast<T&>(c).*fn)(arg); });
            return *this;
        }

    private:
        std::string name;
    };

    template <class T>
    static Type<T> Register(const std::string& name) {
        AddType(name, [] { return std::make_unique<T>(); }, [](GameObject& o) -> Component* { return o.GetComponent<T>(); });
        return Type<T>(name);
    }

    static bool Has(const std::string& type);
    static std::unique_ptr<Component> Create(const std::string& type);
    // The first component of the named type on the object, or null.
    static Component* FindOn(GameObject& object, const std::string& type);
    static bool HasMethod(const std::string& type, const std::string& method);
    // Calls TYPE.METHOD on the object's component; logs and does nothing when either is missing.
    static void Invoke(GameObject& target, const std::string& type, const std::string& method, const std::string& arg);

private:
    static void AddType(const std::string& name, Factory factory, Finder finder);
    static void AddMethod(const std::string& type, const std::string& method, Method fn);
};

// Registers the engine's own widgets and helpers; safe to call more than once.
void RegisterEngineComponents();

}  // namespace engine
