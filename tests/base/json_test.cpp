/*
 * Checks the JSON layer from two sides: structs that list their members in a fields() method, and
 * the plain Json tree. The struct Camp goes to text and back, so one list of members decides what
 * is written, read and copied. The Json tests parse short texts, some of them cut or broken, and
 * look at order, errors and memory. The last test covers Table, the container that also holds
 * Camp's counts.
 */
#include <gmock/gmock.h>

#include "base/json_fields.h"
#include "base/rewards.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

struct Camp {
    int tents = 3;
    float supply = 0.1f;
    std::optional<std::string> name;
    REWARDS_TYPE bonus = REWARDS_TYPE::ADD_JIMOU_RATE;
    Table<REWARDS_TYPE, int> counts{{REWARDS_TYPE::ADD_CRITICAL_RATE, 1}};
    std::array<int, 2> xy{};
    std::vector<bool> gates;
    std::unique_ptr<Camp> outpost;
    int unsaved = 0;

    // The order of these calls is the order of the members in the text, and the names given here
    // also form the path in error messages. A member left out, as unsaved is, comes back at its
    // default.
    void fields(JsonFields& field) {
        field("tents", tents);
        field("supply", supply);
        field("name", name);
        field("bonus", bonus);
        field("counts", counts);
        field("xy", xy);
        field("gates", gates);
        field("outpost", outpost);
    }
};

TEST(JsonFields, WritesEveryMemberWithEnumKeysByName) {
    EXPECT_EQ(toJsonText(Camp{}),
              R"({"tents":3,"supply":0.1,"name":null,"bonus":4,)"
              R"("counts":{"ADD_CRITICAL_RATE":1},"xy":[0,0],"gates":[],"outpost":null})");
}

TEST(JsonFields, ReadsOverTheDefaultsAndIgnoresStrangers) {
    // Members the text does not name keep their defaults: tents stays 3, and counts keeps its
    // first entry beside the two it gains. A key may also be an enum's number, so "3" lands on
    // ADD_DENGYONG_RATE, and the quoted "9" is taken as an integer.
    const auto camp = fromJsonText<Camp>(
        R"({"name":"","who":1,"counts":{"3":5,"ADD_JIMOU_RATE":6},"gates":[true],"outpost":{"tents":"9"}})");
    EXPECT_EQ(camp.tents, 3);
    EXPECT_EQ(camp.name, "");
    EXPECT_EQ(toJsonText(camp.counts), R"({"ADD_CRITICAL_RATE":1,"ADD_DENGYONG_RATE":5,"ADD_JIMOU_RATE":6})");
    EXPECT_EQ(camp.outpost->tents, 9);
}

TEST(JsonFields, ACopyHoldsOnlySavedMembersWhateverTheyContain) {
    // Infinity has no JSON literal and yet must survive the copy. The byte 0xFF can't occur in
    // UTF-8 and comes back as U+FFFD.
    const Camp copy = copySaved(Camp{.supply = INFINITY, .name = "\"\\\n\x01曹\xff", .unsaved = 5});
    EXPECT_EQ(copy.name, "\"\\\n\x01曹\uFFFD");
    EXPECT_EQ(copy.supply, INFINITY);
    EXPECT_EQ(copy.unsaved, 0);
}

TEST(JsonFields, BadDocumentsAreRefusedWithTheirPath) {
    // 3000000000 is above the int maximum of 2147483647. The 100,000 open brackets must end in an
    // error, not in an exhausted stack.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"outpost":{"tents":[]}})", "outpost: tents: expected an integer"},
        {R"({"tents":3000000000})", "out of range"},
        {R"({"xy":[1]})", "xy: expected 2 items"},
        {R"({"counts":{"NONSUCH":1}})", "counts: NONSUCH"},
        {R"({"tents":1} x)", "parse error"},
        {std::string(100'000, '['), "nested too deeply"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_THAT([&] { fromJsonText<Camp>(text); }, ThrowsMessage<JsonError>(HasSubstr(message)));
}

TEST(Json, KeepsOrderAndNumberKinds) {
    const std::string text = R"({"z":1,"a":[2.0,null,true],"m":{"":"x"}})";
    EXPECT_EQ(Json::parse(text).dump(), text);
}

// A member of the outermost object is found at the start of a text cut short after it; one nested, one past
// the cut or one that is no scalar is not.
TEST(Json, FindsALeadingMemberInATextCutShort) {
    const std::string text = R"({"a":{"ver":1},"b":[{"ver":2}],"ver":"7","list":[1],"pictures":{"1":"abc)";
    EXPECT_EQ(Json::leadingMember(text, "ver"), Json("7"));
    EXPECT_EQ(Json::leadingMember(R"({"v":1, "ver" : -3 , "rest")", "ver"), Json(-3));
    for (const char* key : {"list", "a", "pictures", "later"})
        EXPECT_FALSE(Json::leadingMember(text, key)) << key;
    EXPECT_FALSE(Json::leadingMember(R"(["ver",1])", "ver"));
    EXPECT_FALSE(Json::leadingMember("not json", "ver"));
}

// A text read in pieces gives the tree that it gives whole, however it is cut, and the same errors.
TEST(Json, ParsesATextThatComesInPieces) {
    const auto parsedInPieces = [](std::string_view text, std::size_t size) {
        return Json::parsePieces([&text, size] {
            // Once the text is used up, substr gives an empty piece, which marks the end.
            const std::string_view piece = text.substr(0, size);
            text.remove_prefix(piece.size());
            return piece;
        });
    };
    const std::string text = R"({"z":1,"a":[2.0,null,true],"m":{"":"x\u00e9"},"long":")" +
                             std::string(10'000, 'y') + R"("} // the end)";
    for (const std::size_t size : {std::size_t{1}, std::size_t{2}, std::size_t{64}, text.size()})
        EXPECT_EQ(parsedInPieces(text, size), Json::parse(text)) << size;
    for (const std::string& bad :
         {std::string(), std::string(R"({"a":1)"), std::string(R"({"a":1} x)"), std::string(100'000, '[')})
        EXPECT_THROW(parsedInPieces(bad, 3), JsonError) << bad.substr(0, 10);
}

// A tree is read to be thrown away, often of megabytes: its lists hold no room beyond what was read, which
// growth by doubling leaves them.
TEST(Json, ListsOfATreeHoldNoSpareRoom) {
    const Json tree = Json::parse(R"({"a":[1,2,3],"b":[[4,5,6,7,8],{"c":[9,10,11]}]})");
    EXPECT_EQ(tree["a"].items().capacity(), 3);
    const Json::Array& b = tree["b"].items();
    EXPECT_EQ(b.capacity(), 2);
    EXPECT_EQ(b[0].items().capacity(), 5);
    EXPECT_EQ(b[1]["c"].items().capacity(), 3);
}

TEST(Table, KeepsInsertionOrderThroughGrowthAndErasure) {
    Table<int, int> table;
    // The shift leaves the low 16 bits of every key zero, so a hash that looked at those alone
    // would put them all in one place.
    for (int key = 100; key > 0; --key) table[key << 16] = key;
    table.eraseIf([](int, int value) { return value % 10 != 0; });
    for (const int key : {90, 80, 70, 60, 50}) EXPECT_TRUE(table.erase(key << 16));
    // Key 100 is still present and keeps its place at the front with the new value; key 90 was
    // erased above, so it returns at the end.
    table.set(100 << 16, -1);
    table.set(90 << 16, -2);

    std::vector<int> values;
    // Reading through at() instead of the value at hand also checks that lookup and iteration
    // agree after the erasures.
    for (const auto& [key, value] : table) values.push_back(table.at(key));
    EXPECT_THAT(values, ElementsAre(-1, 40, 30, 20, 10, -2));
    EXPECT_EQ(table.find(80 << 16), nullptr);
}

}  // namespace
