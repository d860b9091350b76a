/*
 * Gives scripts their built-in functions and a read-only view of the game. Each function gets its
 * arguments already evaluated and checks their number itself, since the interpreter passes on
 * whatever the script wrote. The bridge splits a dotted path, chooses the source by the word after
 * the object's name and throws for a source it does not know.
 */
#include "turn/basic/built_ins.h"

#include <cmath>

#include "base/numeric.h"
#include "base/random.h"
#include "base/tasks.h"
#include "state/records/save.h"
#include "state/store/datacenter.h"
#include "turn/events/attributes.h"
#include "turn/events/syntax.h"

namespace SBASIC {
namespace {

using EventHelper::DottedPath;

void require(bool holds) {
    if (!holds) throw std::runtime_error("A built-in function got the wrong arguments.");
}

// Checks the position before indexing, so a missing argument becomes a script error. Surplus ones
// go unnoticed: abs(-2, 7) gives 2.
const Value& argument(const Arguments& args, std::size_t position) {
    require(position < args.size());
    return args[position];
}

/// From 0 up to but without 1.
double fraction() { return Rng::independent().bits() * 0x1p-32; }

Value rnd(const Arguments& args) {
    require(args.empty());
    return fraction();
}

// Stretches the fraction over the bounds: for 2 and 6, a fraction of 0.25 gives 3. Equal bounds
// are allowed.
Value rndF(const Arguments& args) {
    require(args.size() == 2 && args[1].Real >= args[0].Real);
    return args[0].Real + (args[1].Real - args[0].Real) * fraction();
}

Value rndI(const Arguments& args) {
    require(args.size() == 2 && toInt(args[1].Real) >= toInt(args[0].Real));
    return Rng::independent().range(toInt(args[0].Real), toInt(args[1].Real));
}

// Word 0 is the name under which the object is registered, so in "g.env.year" word 2 is the
// property.
int GetEnv(const DottedPath& path) {
    if (path.word(2) == "year") return Datacenter::curGame->setting.year;
    if (path.word(2) == "month") return Datacenter::curGame->setting.month;
    throw std::runtime_error("invalid property of env.$" + path.word(2));
}

// Rewrites "g.heros.5.x" as "hero.5.x", the path that attributeText is given.
int GetHero(const DottedPath& path) {
    return EventHelper::integerOf(EventHelper::attributeText("hero." + path.word(2) + "." + path.word(3)));
}

[[noreturn]] void refuse(const DottedPath& path) {
    throw std::runtime_error("invalid object '" + path.word(1) + "'");
}

}  // namespace

void BuiltIns::InstallAll(SBasic& interpreter) {
    const std::pair<const char*, BasicFunction> functions[] = {
        {"str", [](const Arguments& args) { return argument(args, 0).Convert(ValueType::String); }},
        {"num", [](const Arguments& args) { return argument(args, 0).Convert(ValueType::Real); }},
        {"abs", [](const Arguments& args) { return std::abs(argument(args, 0).Real); }},
        {"min",
         [](const Arguments& args) { return std::min(argument(args, 0).Real, argument(args, 1).Real); }},
        {"max",
         [](const Arguments& args) { return std::max(argument(args, 0).Real, argument(args, 1).Real); }},
        {"not", [](const Arguments& args) { return argument(args, 0).Real == 0; }},
        {"rnd", rnd},
        {"rndF", rndF},
        {"rndI", rndI},
    };
    for (const auto& [name, function] : functions) interpreter.RegisterFunction(name, function);
}

int BasicGameBridge::GetValue(const std::string& uri) {
    const DottedPath path(uri);
    if (path.word(1) == "env") return GetEnv(path);
    if (path.word(1) == "heros") return GetHero(path);
    refuse(path);
}

// Writing g.env.year throws as well, with 'env' in the message, although it can be read.
void BasicGameBridge::SetValue(const std::string& uri, int) { refuse(DottedPath(uri)); }

Value FunctionAgent::AsyncTestFun(const Arguments&) {
    tasks::nextFrame();
    return {};
}

}  // namespace SBASIC
