/*
 * Turns records into the storage encoding and back. Saving compresses first and then writes
 * Base64, so decode must undo Base64 before it inflates. Scenarios, built-in tables and copies of
 * records are made on top of this.
 */
#include "state/storage/encoding.h"

#include "base/codec.h"
#include "base/files.h"
#include "base/json_fields.h"
#include "base/resources.h"
#include "state/records/save.h"
#include "state/records/story.h"

namespace GameDB {

std::string encode(std::string_view json) { return Misc::Base64Encode(CompressUtil::compressBytes(json)); }

std::string decode(std::string_view coded) {
    return CompressUtil::DecompressBytes(Misc::Base64Decode(coded));
}

std::shared_ptr<DataSave> cloneSave(const DataSave& save) {
    auto copy = std::make_shared<DataSave>(copySaved(save));
    // The scenario is not among the saved members, so the pointer is carried over by hand; both
    // games then share one object.
    copy->story = save.story;
    return copy;
}

std::shared_ptr<DataStory> cloneStory(const DataStory& story) {
    return std::make_shared<DataStory>(copySaved(story));
}

std::shared_ptr<DataStory> decodeStory(std::string_view coded) {
    auto story = std::make_shared<DataStory>(fromJsonText<DataStory>(decode(coded)));
    // The digest is taken of the coded text, not of the JSON, so the same scenario compressed
    // differently would get another one.
    story->md5 = MD5Helper::GetMD5(coded);
    return story;
}

std::string readBuiltIn(std::string_view resource) {
    if (auto bytes = Resources::read(resource)) return std::move(*bytes);
    throw FileError("the built-in resource " + std::string(resource) + " is missing");
}

DataFix getFix() { return fromJsonText<DataFix>(decode(readBuiltIn("database/fix"))); }

FixLegends GetFixLegends() { return fromJsonText<FixLegends>(decode(readBuiltIn("database/personal"))); }

}  // namespace GameDB
