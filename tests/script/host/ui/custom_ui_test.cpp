/*
 * Checks how the custom UI helper turns JSON documents into widgets, pictures and a table of
 * documents by name. Each test gives the helper a document, then looks at the widget area, the
 * sprites found by key, the listed documents or the log. The helper keeps its pictures and
 * documents from one load to the next, so the order of the loads within a test matters until
 * Release() clears them.
 */
#include "script/host/ui/custom_ui.h"

#include <gtest/gtest.h>

#include "base/codec.h"
#include "base/log.h"
#include "engine/gfx/image.h"
#include "engine/widgets/picture.h"

namespace {

using engine::Picture;

std::string pngUri() {
    return "data:image/png;base64," + Misc::Base64Encode(engine::encodePng(engine::Image(4, 4)));
}

// `res` and `children` are the inner text of their JSON object and array, without the brackets.
// `extra` is appended after the array, so it has to start with a comma.
std::string document(const std::string& name, const std::string& res, const std::string& children,
                     const std::string& extra = {}) {
    return R"({"app": "org.meridox.game", "name": ")" + name + R"(", "res": {)" + res +
           R"(}, "children": [)" + children + "]" + extra + "}";
}

// One area serves as both of the helper's parents, so its list of children shows whatever a load
// has built.
struct Builder : ::testing::Test {
    engine::Widget area{"area"};
    CustomUIHelper helper{area, area};
    Log::Capture log;

    // The path starts with the document's name, and it must lead to a picture: the cast throws
    // std::bad_cast for a widget of another kind.
    Picture& picture(std::string_view path) const { return dynamic_cast<Picture&>(*helper.findWidget(path)); }
};

TEST_F(Builder, RefusesDocumentsOfAnotherApplicationOrALaterFormat) {
    // There are two ways to fail. Unreadable text, a foreign app or a later version gives null and
    // a log line, while a required part that is missing throws.
    EXPECT_EQ(helper.LoadUI("not json"), nullptr);
    EXPECT_TRUE(log.contains("load custom ui err with null"));
    EXPECT_EQ(helper.LoadUI(R"({"app": "other", "name": "d", "res": {}, "children": []})"), nullptr);
    EXPECT_TRUE(log.contains("invalid app:other"));
    EXPECT_EQ(helper.LoadUI(document("d", "", "", R"(, "ver": 2)")), nullptr);
    EXPECT_TRUE(log.contains("invalid ver:2"));
    EXPECT_NE(helper.LoadUI(document("d", "", "", R"(, "ver": 1)")), nullptr);
    EXPECT_THROW(helper.LoadUI(R"({"app": "org.meridox.game", "name": "e", "res": {}})"), std::exception);
    EXPECT_THROW(helper.LoadUI(document("f", "", R"({"name": "typeless"})")), std::exception);
    // An image in a document needs its texture, although one added later through AddWidgetImage
    // can do without.
    EXPECT_THROW(helper.LoadUI(document("g", "", R"({"type": "image", "name": "bare"})")), std::exception);
    EXPECT_EQ(area.children().size(), 1u);  // only the good one was built
}

// The parts of a document are required in turn, so a failure keeps what came before it.
TEST_F(Builder, AFailedDocumentKeepsThePicturesDecodedBeforeItFailed) {
    // The rows show the order of the work. Without `res` nothing is kept; without `name` the
    // pictures are already decoded but no document is listed; without `children` both the pictures
    // and the listed document stay.
    const std::string png = pngUri();
    const std::string app = R"({"app": "org.meridox.game", )";
    const struct {
        std::string text;
        const char* key;
        const char* listed;
    } cases[] = {
        {app + R"("name": "a", "children": []})", nullptr, nullptr},
        {app + R"("res": {"b": {"texture": ")" + png + R"("}}, "children": []})", "ui:b", nullptr},
        {app + R"("name": "c", "res": {"c": {"texture": ")" + png + R"("}}})", "ui:c", "c"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text);
        EXPECT_THROW(helper.LoadUI(row.text), std::exception);
        if (row.key) {
            // An unknown key gives the white sprite, so anything else means that the picture was
            // kept.
            EXPECT_NE(helper.spriteOf(row.key), engine::SpriteRef::white().get());
        }
        // Only the name in `listed` may be found. The row without `res` does have the name "a",
        // yet it never gets into the table.
        for (const char* name : {"a", "b", "c"})
            EXPECT_EQ(helper.document(name) != nullptr, row.listed && std::string(row.listed) == name)
                << name;
    }
    EXPECT_TRUE(area.children().empty());
}

TEST_F(Builder, TheDumpOfTheTreesIsItsHeadingAlone) {
    helper.LoadUI(document("d", "", R"({"type": "text", "name": "t"})"));
    helper.DumpTsTree();
    EXPECT_TRUE(log.contains("DUMP TS TREE"));
    // The document does hold a widget named t, so the absence of "-t" shows that the nodes are not
    // written out.
    EXPECT_FALSE(log.contains("-t"));
}

TEST_F(Builder, AWidgetLeftUnsaidIsHiddenAndLetsThePointerThrough) {
    helper.LoadUI(document("d", "", R"({"type": "image", "name": "quiet", "texture": "ui:board"},
                                       {"type": "image", "name": "loud", "texture": "ui:board",
                                        "active": true, "touchmask": true})"));
    // The first image sets neither `active` nor `touchmask`, and both count as false. `hits` on
    // the node follows `touchmask`.
    EXPECT_FALSE(picture("d/quiet").visible());
    EXPECT_TRUE(picture("d/loud").visible());
    EXPECT_FALSE(helper.document("d")->children[0]->hits);
    EXPECT_TRUE(helper.document("d")->children[1]->hits);
}

TEST_F(Builder, ImageKeysNameTheBuiltInBoardsOrTheDocumentsPictures) {
    const std::string png = pngUri();
    // The document brings a picture called "ui:board" as well, to show below that it does not
    // displace the built-in board.
    helper.LoadUI(
        document("d", R"("bg": {"texture": ")" + png + R"("}, "ui:board": {"texture": ")" + png + R"("})",
                 R"({"type": "image", "name": "a", "texture": "ui:bg"})"));
    const engine::SpritePtr white = engine::SpriteRef::white().get();
    EXPECT_NE(helper.spriteOf("ui:bg"), white);
    // Only a complete "ui:" key finds the picture: a part too many, a missing prefix or an unknown
    // name or number each fall back to white.
    for (const char* key : {"ui:bg:x", "bg", "ui:none", "res:99", "nothing:1"})
        EXPECT_EQ(helper.spriteOf(key), white) << key;
    EXPECT_EQ(helper.spriteOf("ui:board"), engine::findSprite("board"));
    // A picture that cannot be decoded does not fail the document. Its key stays known and gives
    // null, which differs from the white of an unknown key.
    EXPECT_NE(helper.LoadUI(document("broken", R"("torn": {"texture": "data:image/png;base64,AAAA"})", "")),
              nullptr);
    EXPECT_EQ(helper.spriteOf("ui:torn"), nullptr);  // a picture that would not decode shows nothing
    EXPECT_EQ(picture("d/a").sprite().get(), helper.spriteOf("ui:bg"));

    // Picture keys are shared by all loaded documents, so a second "bg" throws even under another
    // document name.
    EXPECT_THROW(helper.LoadUI(document("e", R"("bg": {"texture": ")" + png + R"("})", "")), std::exception);
    EXPECT_NE(helper.LoadUI(document("d", "", "")), nullptr);  // a second of one name, without pictures
    EXPECT_EQ(helper.document("d")->children.size(), 1u);      // the table keeps the first
}

TEST_F(Builder, AddedWidgetsFollowTheFirstNodeOfEachName) {
    // Both panels have the path d/panel. The added text has to land in the first, children[0].
    auto doc = helper.LoadUI(document("d", "", R"({"type": "image", "name": "panel", "texture": "ui:board"},
                                                  {"type": "image", "name": "panel", "texture": "ui:board"})"));
    auto added =
        helper.AddWidgetText(*doc, Json::parse(R"({"type": "text", "name": "t", "text": "x"})"), "d/panel");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(doc->children[0]->children.size(), 1u);
    // A widget that was added can be a parent at once, here through d/panel/t.
    EXPECT_NE(helper.AddWidgetImage(*doc, Json::parse(R"({"type": "image", "name": "i"})"), "d/panel/t"),
              nullptr);
    // An unknown path gives null, and so does a type that does not match the method called.
    EXPECT_EQ(helper.AddWidgetText(*doc, Json::parse(R"({"type": "text"})"), "d/none"), nullptr);
    EXPECT_EQ(helper.AddWidgetText(*doc, Json::parse(R"({"type": "image"})"), "d/panel"), nullptr);
}

TEST_F(Builder, NestingAndCountsAreBounded) {
    std::string deep = R"({"type": "text", "name": "n"})";
    // Wraps the innermost node kMaxDepth times, which makes kMaxDepth + 1 levels, one more than is
    // allowed.
    for (int level = 0; level < CustomUIHelper::kMaxDepth; ++level)
        deep = std::string(R"({"type": "text", "name": "n", "children": [)").append(deep).append("]}");
    EXPECT_THROW(helper.LoadUI(document("deep", "", deep)), std::exception);

    auto doc = helper.LoadUI(document("added", "", R"({"type": "text", "name": "n"})"));
    std::string path = "added/n";
    // The document already has one level, so the loop adds kMaxDepth - 1. With a limit of 3 it
    // would run twice and leave the path at added/n/n/n, the deepest node allowed. One more below
    // that throws instead of giving null.
    for (int level = 1; level < CustomUIHelper::kMaxDepth; ++level, path += "/n")
        ASSERT_NE(helper.AddWidgetText(*doc, Json::parse(R"({"type": "text", "name": "n"})"), path), nullptr);
    EXPECT_THROW(helper.AddWidgetText(*doc, Json::parse(R"({"type": "text", "name": "n"})"), path),
                 std::exception);

    std::string many;
    // The loop includes its bound, so it writes kMaxWidgets + 1 nodes.
    for (int i = 0; i <= CustomUIHelper::kMaxWidgets; ++i)
        many += std::string(i ? "," : "") + R"({"type": "text"})";
    // Clears what the steps above built, so that this document alone is over the limit.
    helper.Release();
    EXPECT_THROW(helper.LoadUI(document("many", "", many)), std::exception);
}

TEST_F(Builder, ReleaseTakesEverythingAway) {
    const std::string png = pngUri();
    helper.LoadUI(
        document("d", R"("bg": {"texture": ")" + png + R"("})", R"({"type": "text", "name": "t"})"));
    helper.Release();
    EXPECT_TRUE(area.children().empty());
    EXPECT_EQ(helper.document("d"), nullptr);
    EXPECT_EQ(helper.spriteOf("ui:bg"), engine::SpriteRef::white().get());
    // Loading the same name and picture key again works only because Release() forgot both; a "bg"
    // still held would throw.
    EXPECT_NE(helper.LoadUI(document("d", R"("bg": {"texture": ")" + png + R"("})", "")), nullptr);
}

}  // namespace
