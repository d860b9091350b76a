// The two sets of flags that configure an engine.
#pragma once

#include <concepts>

namespace script {

/// Which optional globals an engine installs.
enum class CoreFeatures : unsigned {
    None = 0,
    Alert = 1,
    Eval = 2,
    AsyncCalling = 4,
    Console = 8,
    JSON = 16,
    StandardFeatures = Alert | Eval | AsyncCalling | Console | JSON,
    Default = StandardFeatures,
    ExtendedFeatures = 1 << 16,
    ArrayExtension = ExtendedFeatures,
    FullFeatures = StandardFeatures | ExtendedFeatures,
};

/// What scripts may do with host types and host objects (interop/).
enum class MachineWorkMode : unsigned {
    AllowDirectAccess = 1,
    AllowHostEventBind = 2,
    AllowImportTypeInScript = 4,
    IgnoreHostExceptions = 8,
    AutoImportRelationType = 16,
    AutoUppercaseWhenHostCalling = 32,
    Default = IgnoreHostExceptions | AutoImportRelationType | AutoUppercaseWhenHostCalling,
};

template <class Flags>
concept EngineFlags = std::same_as<Flags, CoreFeatures> || std::same_as<Flags, MachineWorkMode>;

template <EngineFlags Flags>
constexpr Flags operator|(Flags left, Flags right) {
    return static_cast<Flags>(static_cast<unsigned>(left) | static_cast<unsigned>(right));
}

template <EngineFlags Flags>
constexpr Flags without(Flags flags, Flags unwanted) {
    return static_cast<Flags>(static_cast<unsigned>(flags) & ~static_cast<unsigned>(unwanted));
}

template <EngineFlags Flags>
constexpr bool includes(Flags flags, Flags wanted) {
    return (flags | wanted) == flags;
}

}  // namespace script
