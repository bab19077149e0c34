/*
 * Keeps one process-wide table from a type name to its factory, its finder and its callable
 * methods, so that scene data can reach C++ types by string. Registration fills the table through
 * AddType and AddMethod. After that, lookups by name answer an unknown type with null, false or a
 * logged error.
 */
#include "engine/ComponentRegistry.h"

#include <map>

#include "engine/Log.h"

namespace engine {
namespace {

struct TypeInfo {
    ComponentRegistry::Factory factory;
    ComponentRegistry::Finder finder;
    std::map<std::string, ComponentRegistry::Method> methods;
};

// The local static is built on the first call, so a registration made during start-up still finds
// a constructed table.
std::map<std::string, TypeInfo>& Types() {
    static std::map<std::string, TypeInfo> types;
    return types;
}

}  // namespace

// Registering a name again replaces its factory and finder but keeps the methods already stored
// under it.
void ComponentRegistry::AddType(const std::string& name, Factory factory, Finder finder) {
    auto& t = Types()[name];
    t.factory = std::move(factory);
    t.finder = std::move(finder);
}

void ComponentRegistry::AddMethod(const std::string& type, const std::string& method, Method fn) {
    Types()[type].methods[method] = std::move(fn);
}

bool ComponentRegistry::Has(const std::string& type) { return Types().count(type) > 0; }

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& type) {
    auto it = Types().find(type);
    return it == Types().end() ? nullptr : it->second.factory();
}

Component* ComponentRegistry::FindOn(GameObject& object, const std::string& type) {
    auto it = Types().find(type);
    return it == Types().end() ? nullptr : it->second.finder(object);
}

bool ComponentRegistry::HasMethod(const std::string& type, const std::string& method) {
    auto it = Types().find(type);
    return it != Types().end() && it->second.methods.count(method) > 0;
}

void ComponentRegistry::Invoke(GameObject& target, const std::string& type, const std::string& method, const std::string& arg) {
    auto it = Types().find(type);
    if (it == Types().end()) {
        Log::Error("no component type '" + type + "' to call " + method + " on '" + target.Path() + "'");
        return;
    }
    auto m = it->second.methods.find(method);
    // The stored methods static_cast to the registered type, so the component has to come from
    // that same type's finder.
    Component* c = it->second.finder(target);
    if (m == it->second.methods.end() || !c) {
        Log::Error("'" + target.Path() + "' has no " + type + "." + method);
        return;
    }
    m->second(*c, arg);
}

}  // namespace engine
