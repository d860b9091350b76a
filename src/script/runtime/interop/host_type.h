// Descriptions of C++ types that scripts may import and, with direct access, use. The game registers none.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "script/runtime/values/arguments.h"

namespace script {

struct HostType;

/// The type of a parameter, property or element. None takes any value as it is.
using HostTypeRef = const HostType*;

struct HostConstructor {
    std::vector<HostTypeRef> parameters;
    std::function<Value(Arguments)> create;
};

struct HostProperty {
    std::string name;
    HostTypeRef type = nullptr;
    std::function<Value(HostObject&)> get;
    std::function<void(HostObject&, const Value&)> set;
    bool isField = false;  // a field takes values unconverted, and reading it imports no type
};

struct HostMethod {
    std::string name;
    std::vector<HostTypeRef> parameters;
    std::function<Value(HostObject&, Arguments)> invoke;
};

struct HostEvent {
    std::string name;
    bool hasStandardHandler = true;  // otherwise a script can bind a function, but it is never called
};

/// A description must outlive the engines that know it. Members of the base type are inherited.
struct HostType {
    std::string nameSpace;
    std::string name;
    HostTypeRef base = nullptr;
    HostTypeRef elementType = nullptr;  // of an array type

    std::vector<HostConstructor> constructors;
    std::vector<HostProperty> properties;
    std::vector<HostMethod> methods;
    std::vector<HostEvent> events;
    std::map<std::string, int> enumerators;  // of an enumeration

    std::string fullName() const { return nameSpace.empty() ? name : nameSpace + "." + name; }
};

struct HostModule {
    std::string name;
    std::vector<HostTypeRef> types;
};

/// The types to which any value is converted on its way to the host.
inline const HostType kHostText{.name = "String"};
inline const HostType kHostInt32{.name = "Int32"};
inline const HostType kHostInt64{.name = "Int64"};
inline const HostType kHostFloat{.name = "Single"};

}  // namespace script
