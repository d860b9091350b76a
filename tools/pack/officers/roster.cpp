/*
 * Turns the table of officers into a Roster whose members refer to each other by id, and adds
 * their biographies in a separate step. Roster::read makes three passes: readOfficer builds each
 * officer from his own row, readTies turns the names of relatives and friends into ids, and
 * traceFamilyLine follows those ids to the head of his line. The later passes need the full
 * roster, since a tie may name somebody further down. Two tables map ids and names to positions in
 * officers_, so its order must stay as add made it.
 */
#include "pack/officers/roster.h"

#include <algorithm>

#include "base/strings.h"
#include "base/translate.h"
#include "pack/officers/cells.h"
#include "pack/rules/cells.h"

namespace pack {
namespace {

constexpr int kLastOfficerId = 999;  // the portrait of 1000 + n falls back on that of n
constexpr int kFirstExtraId = 714;   // bandits and speakers, whom a random game leaves out
constexpr int kLastExtraId = 762;
constexpr int kLowestAbility = 5;
constexpr int kHighestAbility = 100;
constexpr int kHighestAffinity = 149;
constexpr int kItemsInEffect = 3;  // a mount, a weapon and a book
constexpr int kMostGenerations = 10;
// The order carries meaning: readAptitudes takes a letter's position plus one as its value.
constexpr std::string_view kGrades = "CBAS";

// The name that he took as a man and by which his peers addressed him, where the histories record one.
LanguageTexts readCourtesyName(const CsvRow& row) {
    const LanguageTexts name{{"zh", row.cell("courtesy")},
                             {"en", row.cell("courtesy_en")},
                             {"jp", row.cell("courtesy_jp")},
                             {"kr", row.cell("courtesy_kr")}};
    const auto given = std::ranges::count_if(name, [](const auto& entry) { return !entry.second.empty(); });
    // Only an empty Chinese entry is kept, so a lookup in another language may find no entry at
    // all.
    if (given == 0) return {{"zh", ""}};
    if (given < std::ssize(name)) row.fail("a courtesy name is written in all four languages or in none");
    return name;
}

// A life that opens with the courtesy name gives the one of the officer's own row, so that the page never
// shows two.
void checkCourtesyNameOfLife(const Officer& officer, const CsvRow& row) {
    const struct {
        const char *language, *opening, *comma, *stop;
    } openings[] = {{"zh", "字", "，", "。"}, {"jp", "字は", "、", "。"}, {"kr", "자는 ", ",", "."}};
    for (const auto& [language, opening, comma, stop] : openings) {
        const std::string& life = row.text(language);
        if (!life.starts_with(opening)) continue;
        // Counted in bytes, as the positions from find are, so the multibyte opening is skipped
        // whole.
        const std::size_t from = std::string_view(opening).size();
        // A missing mark gives npos, the largest value, so min picks the other one. With neither
        // mark the name runs to the end of the text.
        const std::size_t end = std::min(life.find(comma, from), life.find(stop, from));
        const std::string named = life.substr(from, end - from);
        // Null or empty when his row gives no courtesy name; a life that names one then fails as
        // well.
        const std::string* own = officer.info.names_ext.find(language);
        if (!own || named != *own)
            row.fail(std::string(language) + " gives the courtesy name " + named +
                     ", but the officer's row " + (own && !own->empty() ? *own : "none"));
    }
}

void readNames(HeroInfo& info, const CsvRow& row) {
    const std::string& key = row.text("name");
    const std::string english = key.substr(0, key.find(" ("));  // the bracket only tells namesakes apart
    // Without a blank this is the full length, so the whole name becomes the family name and the
    // given name stays empty. "Guo Jia" splits at 3 into "Guo" and " Jia", and the trim drops the
    // blank.
    const std::size_t blank = std::min(english.find(' '), english.size());
    info.names = {{"zh", row.text("family") + row.text("given")}, {"en", english}};
    info.fnames = {{"zh", row.text("family")}, {"en", english.substr(0, blank)}};
    info.lnames = {{"zh", row.text("given")}, {"en", std::string(Strings::trim(english.substr(blank)))}};
    for (const std::string language : {"jp", "kr"}) {  // both write the name without a blank
        const std::string& family = row.text("family_" + language);
        const std::string& given = row.text("given_" + language);
        info.fnames.set(language, family);
        info.lnames.set(language, given);
        info.names.set(language, family + given);
    }
    info.names_prefix = {{"zh", ""}};
    info.names_ext = readCourtesyName(row);
}

void readLife(HeroInfo& info, const CsvRow& row) {
    using enum CONST::HERODEADREASON;
    info.male = row.choice<bool>("sex", {{"m", true}, {"f", false}});
    info.byear = row.integer("born", kEarliestYear, kLatestYear);
    // The lower bound makes him live at least into the year after his birth.
    info.dyear = row.integer("died", info.byear + 1, kLatestYear);
    info.dreason =
        static_cast<int>(row.choice<CONST::HERODEADREASON>("death", {{"n", NATURAL}, {"v", UNNATURAL}}));
}

void readAbilities(HeroInfo& info, const CsvRow& row) {
    const auto ability = [&](std::string_view column) {
        return row.integer(column, kLowestAbility, kHighestAbility);
    };
    info.tong = ability("tong");
    info.wu = ability("wu");
    info.zhi = ability("zhi");
    info.zheng = ability("zheng");
    info.mei = ability("mei");
    info.itemactives = kItemsInEffect;
    info.skillid = optionalEnumCell<CONST::SKILLID>(row, "skill");
}

std::array<int, 6> readAptitudes(const CsvRow& row) {
    const std::string& letters = row.text("aptitude");
    std::array<int, 6> aptitudes{};
    // Both tests come before the loop, which counts on six letters that kGrades contains.
    if (letters.size() != aptitudes.size() || letters.find_first_not_of(kGrades) != std::string::npos)
        row.fail("an aptitude is six letters out of C, B, A and S, not '" + letters + "'");
    // The values run from 1 for C to 4 for S, so "SABCCC" gives 4, 3, 2, 1, 1, 1.
    for (std::size_t arm = 0; arm < aptitudes.size(); ++arm)
        aptitudes[arm] = static_cast<int>(kGrades.find(letters[arm])) + 1;
    return aptitudes;
}

// He argues from his strongest gift: wit from the times, learning from precedent, charm from principle.
CONST::HEROTALK favouriteTopic(const HeroInfo& info) {
    // Ties go to zhi first and then to zheng: with 80, 80 and 70 for zhi, zheng and mei the answer
    // is SHIJIE.
    if (info.zhi >= std::max(info.zheng, info.mei)) return CONST::HEROTALK::SHIJIE;
    return info.zheng >= info.mei ? CONST::HEROTALK::GUSHI : CONST::HEROTALK::DAOLI;
}

// The first rule that fits wins, so a high ambition outweighs fidelity. The abilities, yexin and
// yili must be set before the call.
CONST::HEROQIYONG whatHeValues(const HeroInfo& info) {
    using enum CONST::HEROQIYONG;
    // A strict comparison: mei must beat each of the other four, and a tie falls through to the
    // next rule.
    if (info.mei > std::max({info.tong, info.wu, info.zhi, info.zheng})) return RENYI;
    if (info.yexin >= 4) return NENGLI;
    if (info.yili == CONST::HEROYILI::BUHUIBEIPAN) return YILI;
    return info.zheng > info.tong ? MINGSHENG : SHIJI;
}

void readCharacter(HeroInfo& info, const CsvRow& row) {
    using enum CONST::HEROXINGGE;
    using enum CONST::ZHANLUE;
    using enum CONST::DIYUAN;
    // Both arrays are indexed by ambition minus one and need an entry for each value from 1 to 5.
    // Ambition 2 gives DIFANGTONGYI and SUIJIYINGBIAN.
    constexpr std::array kAimByAmbition{ZHOUTONGYI, DIFANGTONGYI, ZHONGHUATONGYI, ZHONGHUATONGYI,
                                        ZHONGHUATONGYI};
    constexpr std::array kRootsByAmbition{ZHONGSHI, SUIJIYINGBIAN, SUIJIYINGBIAN, MANBUJINGXIN, MANBUJINGXIN};

    info.xingge = row.choice<CONST::HEROXINGGE>(
        "temper", {{"bold", GANGDAN}, {"calm", LENGJING}, {"timid", XIAOXIN}, {"rash", MANGZHUANG}});
    info.yili = static_cast<CONST::HEROYILI>(row.integer("fidelity", 1, 5));
    info.yexin = row.integer("ambition", 1, 5);
    info.like = row.integer("affinity", 0, kHighestAffinity);
    info.zhanlue = kAimByAmbition[info.yexin - 1];
    info.diyuan = kRootsByAmbition[info.yexin - 1];
    // These two calls stay last, since they work from the abilities and from the yexin and yili
    // set above.
    info.talk = favouriteTopic(info);
    info.qiyong = whatHeValues(info);
}

// `what` is a house, "free" or "hidden", and may end in "@city".
CareerStep readStep(const CsvRow& row, const std::string& what, int home, const Places& places,
                    const Houses& houses) {
    const std::vector<std::string> parts = Strings::split(what, '@');
    // Without "@city" the step takes the officer's home.
    CareerStep step{.city = parts.size() > 1 ? toCity(row, "career", parts[1], places) : home};
    // House keys are tried first, so a house with the key "free" or "hidden" would take that word
    // over.
    if (const House* house = houses.find(parts[0])) {
        step.calling = Calling::Serving;
        step.house = house->id;
    } else if (parts[0] == "hidden") {
        step.calling = Calling::Hidden;
    } else if (parts[0] != "free") {
        row.failUnknown("career", what);
    }
    return step;
}

void readCareer(Officer& officer, const CsvRow& row, const Places& places, const Houses& houses) {
    const bool extra = officer.id() >= kFirstExtraId && officer.id() <= kLastExtraId;
    int earliest = extra ? kEarliestYear : officer.info.byear;  // bandits raid in every age
    for (const auto& [year, what] : readPairs(row, "career", ' ', ':')) {
        CareerStep step = readStep(row, what, officer.home, places, houses);
        // The lower bound moves past each step, so the years rise strictly and two steps never
        // share one. Officer::stepIn and Officer::yearsWith count on that order.
        step.year = row.toInteger("career", year, earliest, officer.info.dyear);
        // Checked at each step: an id in the extra range cannot serve an ordinary house, and an id
        // outside it cannot serve a bandit house.
        if (isBanditHouse(step.house) != extra)
            row.fail("bandits, and no others who serve, have the ids 714 to 762");
        earliest = step.year + 1;
        officer.career.push_back(step);
    }
    // An id in the extra range may go without a career.
    if (officer.career.empty() && !extra) row.fail("he has no career");
}

// The order matters: readCharacter needs the abilities, and readCareer needs the id, the years of
// life and the home.
Officer readOfficer(const CsvRow& row, const Places& places, const Houses& houses) {
    Officer officer;
    officer.where = row.where();
    officer.name = row.text("name");
    officer.info.id = row.integer("id", 1, kLastOfficerId);
    officer.info.faceid = "def:" + std::to_string(officer.id());
    readNames(officer.info, row);
    readLife(officer.info, row);
    readAbilities(officer.info, row);
    readCharacter(officer.info, row);
    officer.aptitudes = readAptitudes(row);
    officer.home = toCity(row, "home", row.text("home"), places);
    // toCity has just vouched for this id, and ids are unique across the places, so find returns
    // that city and not null.
    officer.info.born = places.find(officer.home)->province;
    readCareer(officer, row, places, houses);
    return officer;
}

}  // namespace

// The steps are in order of year, so the last one that has begun by `year` is the current one.
const CareerStep* Officer::stepIn(int year) const {
    const CareerStep* current = nullptr;
    for (const CareerStep& step : career)
        if (step.year <= year) current = &step;
    return current;
}

int Officer::yearsWith(int house) const {
    int years = 0;
    for (std::size_t i = 0; i < career.size(); ++i) {
        // A step ends where the next begins, and the last one includes the year of death. With
        // steps from 184 and 190 and a death in 200 they count 6 and 11 years.
        const int until = i + 1 < career.size() ? career[i + 1].year : info.dyear + 1;
        if (career[i].house == house) years += until - career[i].year;
    }
    return years;
}

// The pointer leads into officers_, so adding an officer may leave it dangling.
const Officer* Roster::find(std::string_view name) const {
    const std::size_t* index = byName_.find(name);
    return index ? &officers_[*index] : nullptr;
}

int Roster::toId(const CsvRow& row, std::string_view column, std::string_view name) const {
    const Officer* officer = find(name);
    if (!officer) row.failUnknown(column, name);
    return officer->id();
}

Roster Roster::read(const std::vector<CsvRow>& rows, const Places& places, const Houses& houses) {
    Roster roster;
    for (const CsvRow& row : rows) roster.add(readOfficer(row, places, houses));
    // Rows and officers share their positions, because the first pass adds one officer per row to
    // an empty roster.
    for (std::size_t i = 0; i < rows.size(); ++i) roster.readTies(roster.officers_[i], rows[i]);
    for (Officer& officer : roster.officers_) roster.traceFamilyLine(officer);
    return roster;
}

// Copies the officers in the order of `ids`. The tables are built anew by add, which fails on a
// repeated id, and the family lines are not traced again.
Roster Roster::only(const std::vector<int>& ids) const {
    Roster few;
    for (const int id : ids) few.add(at(id));
    return few;
}

void Roster::readBiographies(const std::vector<CsvRow>& rows) {
    for (const CsvRow& row : rows) {
        Officer& officer = officers_[byId_.at(toId(row, "name", row.text("name")))];
        if (!officer.biography.empty()) row.fail(officer.name + " already has a biography");
        // Compares with names_ext, which readNames filled from the officer's own row.
        checkCourtesyNameOfLife(officer, row);
        officer.biography = row.text("zh");
        // The Chinese text is stored once, in the book of legends, which every other language falls back on.
        for (const char* language : {LANG::EN, LANG::JPN, LANG::KOR})
            officer.info.legends.set(language, row.text(language));
    }
}

void Roster::add(Officer officer) {
    // The checks come before any change. They report through officer.where, as no row is at hand
    // here.
    if (byId_.contains(officer.id()))
        officer.where.fail("this is already the id of " + at(officer.id()).name);
    if (find(officer.name))
        officer.where.fail("there is another " + officer.name + "; tell them apart in brackets");
    // The size before the push is the position that the officer is about to take, so both tables
    // must be set first.
    byId_.set(officer.id(), officers_.size());
    byName_.set(officer.name, officers_.size());
    officers_.push_back(std::move(officer));
}

// Needs all officers in the roster, both to resolve the names and to compare years of birth. Likes
// and hates gather in lists, while the other ties hold one id each.
void Roster::readTies(Officer& officer, const CsvRow& row) {
    for (const auto& [tie, name] : readPairs(row, "ties", ';', '=')) {
        const int id = toId(row, "ties", name);
        if (id == officer.id()) row.fail("he cannot be tied to himself");
        if (tie == "father") officer.info.faid = id;
        else if (tie == "mother") officer.info.moid = id;
        else if (tie == "kin") officer.kinsman = id;
        else if (tie == "spouse") officer.spouse = id;
        else if (tie == "sworn") officer.swornElder = id;
        else if (tie == "likes") officer.info.likehero.push_back(id);
        else if (tie == "hates") officer.info.hatehero.push_back(id);
        else row.failUnknown("ties", tie);
    }
    // An id of 0 means that no such parent is given. A parent born in the same year is refused
    // too.
    for (const int parent : {officer.info.faid, officer.info.moid})
        if (parent != 0 && at(parent).info.byear >= officer.info.byear)
            row.fail("he is not younger than " + at(parent).name);
}

// A family line is named after the forebear or kinsman at which its ties end.
void Roster::traceFamilyLine(Officer& officer) const {
    const Officer* head = &officer;
    officer.info.gen = 1;
    // Each turn climbs one link, the father before the kinsman. A father must be older, so a real
    // circle includes a kinsman link; a line of more than ten links is refused as well.
    for (int links = 0; head->info.faid != 0 || head->kinsman != 0; ++links) {
        if (links == kMostGenerations) officer.where.fail("his family ties run in a circle");
        // Only a father adds a generation. If his father's father has a kinsman without ties, gen
        // is 3 and blood is that kinsman's id.
        if (head->info.faid != 0) ++officer.info.gen;
        head = &at(head->info.faid != 0 ? head->info.faid : head->kinsman);
    }
    officer.info.blood = head->id();
}

}  // namespace pack
