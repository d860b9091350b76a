/*
 * Turns parsed JSON into the document and node records that the rest of the custom UI shares. The
 * small `read` overloads do the work: an absent key leaves the member at its default, and a
 * present one is converted by Json. `readNode` chooses the record class from `type`, and the
 * reader for that class fills the common members through `readBase` before its own. No widget is
 * built here.
 */
#include "script/host/ui/custom_ui_nodes.h"

namespace CUSTOMUI {
namespace {

// A key that is present with a null still reaches the conversion. Only `res` and `border` are
// tested for null and then taken as absent.
void read(const Json& json, std::string_view key, std::string& into) {
    if (const Json* found = json.find(key)) into = found->asString();
}

void read(const Json& json, std::string_view key, int& into) {
    if (const Json* found = json.find(key)) into = found->asInt();
}

void read(const Json& json, std::string_view key, bool& into) {
    if (const Json* found = json.find(key)) into = found->asBool();
}

// Each coordinate is optional: {"x": 5} sets x to 5 and leaves y as it was.
void read(const Json& json, std::string_view key, UIVec2& into) {
    const Json* found = json.find(key);
    if (!found) return;
    found->members();  // throws for anything but an object
    if (const Json* x = found->find("x")) into.x = static_cast<float>(x->asDouble());
    if (const Json* y = found->find("y")) into.y = static_cast<float>(y->asDouble());
}

UIRes readRes(const Json& json) {
    UIRes res;
    read(json, "texture", res.texture);
    read(json, "width", res.width);
    read(json, "height", res.height);
    // An absent or null border leaves `res.border` empty, whereas an empty object gives a border
    // with four zero widths, so readers of the record can tell the two apart.
    if (const Json* border = json.find("border"); border && !border->isNull()) {
        UIBorder widths;
        read(*border, "l", widths.l);
        read(*border, "r", widths.r);
        read(*border, "t", widths.t);
        read(*border, "b", widths.b);
        res.border = widths;
    }
    return res;
}

void readBase(const Json& json, UINodeBase& node) {
    read(json, "name", node.name);
    read(json, "type", node.type);
    read(json, "position", node.position);
    read(json, "size", node.size);
    read(json, "active", node.active);
    read(json, "touchmask", node.touchmask);
}

std::shared_ptr<UINodeBase> readImage(const Json& json) {
    auto node = std::make_shared<UINodeImage>();
    readBase(json, *node);
    read(json, "filltype", node->filltype);
    read(json, "texture", node->texture);
    read(json, "color", node->color);
    return node;
}

std::shared_ptr<UINodeBase> readText(const Json& json) {
    auto node = std::make_shared<UINodeText>();
    readBase(json, *node);
    read(json, "text", node->text);
    read(json, "fontsize", node->fontsize);
    read(json, "color", node->color);
    read(json, "halign", node->halign);
    read(json, "valign", node->valign);
    read(json, "hoverflow", node->hoverflow);
    return node;
}

std::shared_ptr<UINodeBase> readInput(const Json& json) {
    auto node = std::make_shared<UINodeInput>();
    readBase(json, *node);
    read(json, "text", node->text);
    read(json, "color", node->color);
    return node;
}

}  // namespace

UINodeInfo readInfo(const Json& json) {
    // Called only for its throw, so that a document which is not an object is refused before any
    // key is looked up.
    json.members();
    UINodeInfo info;
    read(json, "name", info.name);
    read(json, "app", info.app);
    read(json, "ver", info.ver);
    if (const Json* res = json.find("res"); res && !res->isNull())
        for (const auto& [key, entry] : res->members()) info.res.set(key, readRes(entry));
    return info;
}

// The class created must agree with the `type` text that `readBase` stores, because `nodeAs`
// compares that text and then casts statically. A new kind needs a branch here and a matching
// `kType`.
std::shared_ptr<UINodeBase> readNode(const Json& json) {
    json.members();
    const std::string type = json["type"].asString();
    if (type == "image") return readImage(json);
    if (type == "text") return readText(json);
    if (type == "input") return readInput(json);
    return nullptr;
}

}  // namespace CUSTOMUI
