// Reads any bytes as a scenario's data URI of a picture, a sound or a script, and decodes what it holds, as
// the resource loaders do before anything reaches the graphics card. Also takes the bytes as a picture file.
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "base/log.h"
#include "engine/gfx/image.h"
#include "services/resources/res_helper.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Log::setConsoleLevel(Log::Level::Error);
    const std::string_view uri(reinterpret_cast<const char*>(data), size);
    try {
        for (const std::string_view head : {ResHelper::pngbase_head, ResHelper::jpegbase_head}) {
            if (const auto file = ResHelper::bytesAfter(head, uri)) (void)engine::decodeImage(*file);
        }
        (void)ResHelper::loadAsScript(uri);
        (void)ResHelper::loadAsUIScript(uri);
    } catch (const std::runtime_error&) {  // what the loaders warn of
    }
    (void)engine::decodeImage(uri);
    return 0;
}
