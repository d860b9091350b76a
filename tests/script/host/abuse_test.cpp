// Scripts come from strangers. Every member of every class that the host lists, and every function of its
// global objects, is called with missing, null and wrong arguments and written with wrong values; the game
// must neither crash nor be left inconsistent. A class is covered by being listed in the registry.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/tasks.h"
#include "script/host/proxies/proxy_base.h"
#include "script/host/proxies/registry.h"
#include "script/runtime/values/conversions.h"
#include "script/runtime/values/functions.h"
#include "script/runtime/values/member_table.h"
#include "script_world.h"
#include "setup/consistency.h"
#include "setup/linking/validation.h"
#include "state/records/army.h"

namespace {

using script::Value;

/// Argument lists of wrong kinds; the first is none at all.
std::vector<std::vector<Value>> wrongArguments(SSContext& context) {
    const Value object = context.Srm().CreateNewObject();
    const Value array = context.Srm().CreateNewArray();
    const Value function = context.Srm().Run("var f = function() { return null; }; f;");
    return {{},
            {Value()},
            {Value(), Value(), Value(), Value(), Value(), Value()},
            {"x", "y", "z"},
            {object, object},
            {array, array},
            {1e12, -1e12},
            {Value::nan(), Value::infinity()},
            {true, false},
            {function, function},
            {-1, -1, -1}};
}

/// The last is what stays written: a number within what a script can write, past every bound of the game.
std::vector<Value> wrongValues(SSContext& context) {
    return {Value(),      "x", context.Srm().CreateNewObject(), context.Srm().CreateNewArray(), 1e12,
            Value::nan(), 5000};
}

/// What is wrong with the game: the ids, positions and lengths that a saved game could not have, and what
/// the turn's watch finds. A script must not add to these.
std::vector<std::string> findings() {
    const Log::Capture log;
    Datacenter::check_db();
    std::vector<std::string> lines = log.warnings;
    lines.insert(lines.end(), log.errors.begin(), log.errors.end());
    try {
        Datacenter::validateGame(*Datacenter::curGame);
    } catch (const InvalidGame& fault) {
        lines.emplace_back(fault.what());
    }
    return lines;
}

class Abuse {
public:
    explicit Abuse(SSContext& context)
        : m_context(context), m_args(wrongArguments(context)), m_values(wrongValues(context)) {}

    /// A call that is still waiting after an hour of game time is left, and named in `waiting`.
    void callAll(const Value& owner, const Value& function, const std::string& name) {
        for (const std::vector<Value>& args : m_args) {
            try {
                tasks::run(
                    [&] {
                        try {
                            m_context.Srm().InvokeFunctionAsync(owner, function, args);
                        } catch (const script::KeloScriptException&) {
                            // a refusal is what wrong arguments deserve
                        }
                    },
                    kLongestWait);
            } catch (const std::runtime_error&) {
                waiting.push_back(name);
            }
        }
    }

    void writeAll(script::ObjectValue& object, const script::Name& name) {
        for (const Value& value : m_values) {
            try {
                object.SetOwnProperty(name, value);
            } catch (const std::exception&) {
                // so is a refused write
            }
        }
    }

    void member(const Value& owner, const script::ClassMember& member) {
        auto& object = *owner.as<script::ObjectValue>();
        if (member.method) {
            callAll(owner, object.GetOwnProperty(member.name), script::utf8Of(Value(member.name)));
        } else {
            try {
                object.GetOwnProperty(member.name);
            } catch (const std::exception&) {
                // a member that reaches a view may fail without one
            }
            writeAll(object, member.name);
        }
    }

    /// The functions among an object's own members.
    void functionsOf(const Value& owner) {
        auto* object = owner.as<script::ObjectValue>();
        if (!object) return;
        for (const script::Name& name : object->OwnPropertyNames()) {
            const Value member = object->GetOwnProperty(name);
            if (script::asFunction(member)) callAll(owner, member, script::utf8Of(Value(name)));
        }
    }

    std::vector<std::string> waiting;

private:
    static constexpr double kLongestWait = 3600;

    SSContext& m_context;
    std::vector<std::vector<Value>> m_args;
    std::vector<Value> m_values;
};

void abuseClass(Abuse& abuse, const KELO_STUB::ProxyClass& cls, SSContext& context) {
    ASSERT_TRUE(cls.sample) << cls.name << " has no sample";
    const Value sample = cls.sample(context);
    ASSERT_TRUE(sample.isObject()) << "the test world has no " << cls.name;
    for (const script::ClassMember& member : cls.members->all()) abuse.member(sample, member);
}

/// A class that writes what it is given, unchecked, to show that the check sees what that does.
class ProxyCarelessArmy final : public KELO_STUB::ProxyRecord<DataArmy> {
public:
    explicit ProxyCarelessArmy(DataArmy& army) : ProxyRecord(members(), army, army.id, "Army") {}

    static const script::MemberTable& members() {
        using Member = script::MembersOf<ProxyCarelessArmy>;
        static const script::MemberTable table{Member::property(
            "groupid", [](ProxyCarelessArmy& self) { return self.record().groupid; },
            [](ProxyCarelessArmy& self, const Value& value) {
                self.record().groupid = KELO_STUB::toInteger(value);
            })};
        return table;
    }
};

TEST(Abuse, TheCheckSeesACarelessMember) {
    ScriptWorld world;
    SSContext& context = world.open();
    const std::vector<std::string> before = findings();
    Abuse abuse(context);
    const KELO_STUB::ProxyClass careless{
        .name = "ProxyCarelessArmy",
        .members = &ProxyCarelessArmy::members(),
        .sample = [&](SSContext&) -> Value { return script::make<ProxyCarelessArmy>(world.army(1)); },
    };
    abuseClass(abuse, careless, context);
    EXPECT_NE(findings(), before);
}

TEST(Abuse, EveryMemberWithMissingNullAndWrongArguments) {
    ScriptWorld world;
    SSContext& context = world.open();
    const std::vector<std::string> before = findings();
    const int errors = Log::errorCount();
    Abuse abuse(context);

    for (const KELO_STUB::ProxyClass& cls : KELO_STUB::registry().classes) {
        if (!cls.members) continue;
        abuseClass(abuse, cls, context);
        EXPECT_EQ(findings(), before) << "after " << cls.name;
    }
    const script::ScriptRunningMachine& srm = context.Srm();
    for (const char* name : {"RegGameHandler", "LoadScript"})
        abuse.callAll(Value(), srm.GetGlobalVariable(name), name);
    for (const KELO_STUB::GlobalObject& object : KELO_STUB::registry().objects) {
        abuse.functionsOf(srm.GetGlobalVariable(object.name));
        EXPECT_EQ(findings(), before) << "after " << object.name;
    }
    abuse.functionsOf(srm.GetGlobalVariable("Story"));
    abuse.functionsOf(srm.GetGlobalVariable("MAP"));

    EXPECT_EQ(findings(), before);
    EXPECT_EQ(Log::errorCount(), errors);
    // A script may sleep as long as it asks, here 1e12 seconds, through the class and through the global
    // object; nothing else waits for ever.
    EXPECT_EQ(abuse.waiting, (std::vector<std::string>{"Sleep", "Sleep"}));
}

}  // namespace
