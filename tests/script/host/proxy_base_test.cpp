/*
 * Checks the ground that the script objects of the host stand on: a member table that reads and
 * writes a C++ record, the conversions applied to written values, and prototypes shared between
 * host and script. A small proxy over an item record stands in for the real entity objects. The
 * tests put host objects into the context as globals, run script lines on them through
 * ScriptWorld, and then look at the record or at the text of the result.
 */
#include "script/host/proxies/proxy_base.h"

#include <gtest/gtest.h>

#include "script/host/kelo_stub.h"
#include "script/host/proxies/value_objects.h"
#include "script/runtime/values/conversions.h"
#include "script/runtime/values/errors.h"
#include "script/runtime/values/host_error.h"
#include "script_world.h"
#include "state/records/item.h"

using namespace KELO_STUB;

namespace {

/// The shape of every entity object: a table of members over one record.
class ProxyTestItem final : public ProxyRecord<DataItem> {
public:
    static constexpr std::string_view kConstructor = "TestItem";

    explicit ProxyTestItem(DataItem& item) : ProxyRecord(members(), item, item.id, "Item") {}

    // The table is built on the first call and shared by all objects of the class. A property
    // given only a getter, such as id, cannot be written, while ownerid has a setter that converts
    // the value before it touches the record.
    static const script::MemberTable& members() {
        using Member = script::MembersOf<ProxyTestItem>;
        static const script::MemberTable table{
            Member::property("id", [](ProxyTestItem& self) { return self.record().id; }),
            Member::property(
                "ownerid", [](ProxyTestItem& self) { return self.record().ownerid; },
                [](ProxyTestItem& self, const script::Value& v) { self.record().ownerid = toInteger(v); }),
        };
        return table;
    }
};

TEST(ProxyBase, MembersReadAndWriteTheRecordAtOnce) {
    ScriptWorld world;
    world.open();
    DataItem& item = world.item(1);
    // The proxy refers to the world's own item, so each write can be checked in `item` without any
    // saving step.
    world.context().Srm().SetGlobalVariable("item", KeloStub::create<ProxyTestItem>(item));

    EXPECT_EQ(world.text("item.id = 5; item.id"), "1");  // read-only, silently
    struct Case {
        const char* written;
        int stored;
    };
    // Halves go to the even neighbour: 2.5 gives 2, but 3.5 gives 4.
    for (const Case& c : {Case{"2.5", 2}, Case{"3.5", 4}, Case{"'7'", 7}, Case{"null", 0}, Case{"true", 1}}) {
        world.eval(std::string("item.ownerid = ") + c.written + ";");
        EXPECT_EQ(item.ownerid, c.stored) << c.written;
    }
    // Text must be a whole number, and 4294967296 is 2^32, too large for 32 bits. The conversion
    // throws before the assignment, so the 1 left by `true` above remains.
    for (const char* refused : {"'7.5'", "4294967296", "{}"}) {
        EXPECT_THROW(world.eval(std::string("item.ownerid = ") + refused), script::KeloScriptException)
            << refused;
        EXPECT_EQ(item.ownerid, 1) << refused;
    }
    // Scripts may add members of their own. An unknown one counts as nothing in a sum, so 3 +
    // unknown is 3.
    EXPECT_EQ(world.text("item.mine = 3; var t = item.mine + item.unknown; t"), "3");
}

TEST(ProxyBase, ConversionsOfWrittenValues) {
    using script::Value;
    EXPECT_EQ(toInteger(Value(2.5)), 2);
    EXPECT_EQ(toInteger(Value("-12")), -12);
    EXPECT_THROW(toInteger(Value("1e3x")), script::HostError);
    EXPECT_TRUE(toBoolean(Value("TRUE")));
    EXPECT_FALSE(toBoolean(Value(0)));
    EXPECT_FALSE(toBoolean(Value()));
    EXPECT_THROW(toBoolean(Value("yes")), script::HostError);
    EXPECT_EQ(toText(Value(true)), "True");
    EXPECT_EQ(toText(Value()), "");
    EXPECT_EQ(toText(Value(1.5)), "1.5");
    EXPECT_EQ(toFloat(Value("0.25")), 0.25f);
    EXPECT_THROW(toFloat(Value("half")), script::HostError);
}

TEST(ProxyBase, CoordinatesComeFromAnyObjectWithXAndY) {
    ScriptWorld world;
    world.open();
    EXPECT_EQ(ProxyHelper::JsObj2Gridxy(world.eval("({x: 3, y: 4})")), (GridXY{3, 4}));
    // A missing coordinate is 0, but a value that is no object is refused.
    EXPECT_EQ(ProxyHelper::JsObj2Gridxy(world.eval("({x: 3})")), (GridXY{3, 0}));
    EXPECT_THROW(ProxyHelper::JsObj2Gridxy(world.eval("7")), script::HostError);
    EXPECT_EQ(ProxyHelper::JsArray2XYList(world.eval("[{x: 1, y: 2}, new GridXY(5, 6)]")),
              (std::vector<GridXY>{{1, 2}, {5, 6}}));
    EXPECT_EQ(world.text("var t = '' + new GridXY(12, 7); t"), R"({"x":12,"y":7})");
    EXPECT_EQ(world.text("var t = '' + new GridXY() + new GridXY(null); t"), R"({"x":0,"y":0}{"x":0,"y":0})");
    EXPECT_EQ(script::utf8Of(script::make<ProxyVector3>(1.5f, 2.f, 0.f)), "{x:1.5,y:2,z:0}");
}

TEST(ProxyBase, ObjectsMadeByTheHostInheritFromTheirConstructor) {
    ScriptWorld world;
    world.open();
    EXPECT_EQ(world.text("var t = typeof GridXY; t"), "function");
    const script::Value made = KeloStub::create<ProxyGridXY>(1, 2);
    world.context().Srm().SetGlobalVariable("made", made);
    // `made` exists before sum is added, so the method is found through the prototype at the time
    // of the call.
    EXPECT_EQ(world.text("GridXY.prototype.sum = function() { return this.x + this.y; }; made.sum()"), "3");
    EXPECT_EQ(world.text("var t = made.__proto__ == GridXY.prototype; t"), "True");
}

}  // namespace
