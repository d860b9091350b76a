// Finding the resources that the running game's scenario brings with it. Without a game there are none.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "state/records/story.h"

namespace Datacenter {

/// `ResType::NONE` matches any type.
const Res* getRes(int id, ResType type = ResType::NONE);
/// The resource that a reference such as "res:12" names.
const Res* getResByRef(std::string_view reference, ResType type = ResType::NONE);
/// The first resource with both this name and this type.
const Res* getResByName(std::string_view filename, ResType type);
std::vector<const Res*> getReses(const std::function<bool(const Res&)>& filter = nullptr);

/// The first loaded pack with this id, or null.
const DataResPack* getResPack(int rid);

/// The number in the second field of a reference; nothing when there is none.
std::optional<int> getResId(std::string_view reference);

}  // namespace Datacenter
