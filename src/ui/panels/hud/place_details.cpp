/*
 * Builds and fills the cards that show a place's stores, garrison and weapons. The PlaceDetail
 * constructor creates the labels that the cards share, and fillWith writes a building's figures
 * into them without showing the card. Both Show methods of the cards therefore call fillWith first
 * and reveal last, so that a card appears with its new figures. The city card adds labels of its
 * own to the same table and body, and a status widget in the heading for speciality and zaihai.
 */
#include "ui/panels/hud/place_details.h"

#include <algorithm>

#include "state/records/building.h"
#include "state/records/sheshi.h"
#include "state/text/labels.h"
#include "ui/framework/style.h"

using namespace engine;
using std::to_string;

namespace {

struct Stock {
    CONST::WEAPON weapon;
    const char* name;
    const char* key;
};

// This table drives both the constructor, which adds a label for each row to m_weapons, and
// fillWith, which writes to them by the same index. The name also gives the icon: "nu" leads to
// "weapon_nu", so a new row needs a sprite named to match.
constexpr Stock kStocks[] = {
    {CONST::WEAPON::QIANG, "qiang", "COMMON.QIANG"},
    {CONST::WEAPON::JI, "ji", "COMMON.JI"},
    {CONST::WEAPON::NU, "nu", "COMMON.NU"},
    {CONST::WEAPON::JUNMA, "junma", "COMMON.JUNMA"},
    {CONST::WEAPON::CHONGCHE, "chongche", "COMMON.CHONGCHE"},
    {CONST::WEAPON::JINGLAN, "jinglan", "COMMON.JINGLAN"},
    {CONST::WEAPON::LOUCHUAN, "louchuan", "COMMON.LOUCHUAN"},
};

struct Speciality {
    CONST::CITYSPEC spec;
    const char* icon;
};

/// A city shows the first that it has.
constexpr Speciality kSpecialities[] = {
    {CONST::CITYSPEC::QIANG, "weapon_qiang"},     {CONST::CITYSPEC::JI, "weapon_ji"},
    {CONST::CITYSPEC::NU, "weapon_nu"},           {CONST::CITYSPEC::JUNMA, "weapon_junma"},
    {CONST::CITYSPEC::BINGQI, "weapon_chongche"}, {CONST::CITYSPEC::SHUIJUN, "weapon_louchuan"},
    {CONST::CITYSPEC::DADUSHI, "facility_city"},
};

std::string incomeLine(const char* key, int stock, int balance) {
    const char* color = balance > 0 ? "00FF00" : balance < 0 ? "FF0000" : "FFFFFF";
    // A negative number brings its own minus sign, so only the others need a plus. Income 120
    // against outgoings of 150 gives a red -30, while an even balance gives a white +0. The text
    // behind the key must take the stock, colour, sign and balance in this order.
    return Translate::StrFormat(key, stock, color, balance >= 0 ? "+" : "", balance);
}

}  // namespace

PlaceDetail::PlaceDetail(std::string name) : InfoCard(std::move(name)) {
    m_jin = &addFigure(body(), "gold", "COMMON.GOLD", "icon_gold");
    m_liang = &addFigure(body(), "food", "COMMON.FOOD", "icon_food");
    // The table must be set before the figures below are added to it. The city card's initialisers
    // use it too, and they run only once this constructor has finished.
    m_table = &addTable();
    m_shibing = &addFigure(*m_table, "soldier", "COMMON.SOLDIER", "icon_soldier");
    m_qili = &addFigure(*m_table, "qili", "COMMON.QILI", "icon_morale");
    m_naijiu = &addFigure(*m_table, "naijiu", "COMMON.NAIJIU", "icon_durability");
    m_xianyi = &addFigure(*m_table, "xianyi", "HUD.HEROES_READY", "icon_star");
    m_fulu = &addFigure(*m_table, "fulu", "HUD.CAPTIVES", "icon_lock");
    addDivider();
    Widget& armoury = addTable();
    for (const Stock& stock : kStocks) {
        const std::string icon = std::string("weapon_") + stock.name;
        m_weapons.push_back(&addFigure(armoury, stock.name, stock.key, icon.c_str()));
    }
}

void PlaceDetail::fillWith(const DataBuilding& building) {
    setHeading(titleOf(building), building.group);
    m_jin->text(incomeLine("COMMON.GOLD_MIX", building.gold, building.goldincome - building.goldoutcome));
    m_liang->text(incomeLine("COMMON.FOOD_MIX", building.food, building.foodincome - building.foodoutcome));
    m_shibing->text(to_string(building.soldier));
    m_qili->text(to_string(building.qili));
    // The durability comes from the building's sheshi, which must therefore not be null.
    m_naijiu->text(to_string(building.sheshi->hp));
    m_xianyi->text(officersOf(building));
    m_fulu->text(to_string(building.fululist.size()));
    for (std::size_t i = 0; const Stock& stock : kStocks)
        m_weapons[i++]->text(to_string(building.stockOf(stock.weapon)));
}

void ui_buildingDetail::Show(const DataBuilding& building) {
    fillWith(building);
    reveal();
}

ui_citydetail_status::ui_citydetail_status()
    : Widget("status"), m_img_sp(add<Picture>("speciality")), m_zaihai(add<Label>("zaihai")) {
    row(8);
    m_img_sp.size(38, 38).contain();
    m_zaihai.fontSize(20).padding({10, 2}).hug().color(style::kPaper);
}

void ui_citydetail_status::Show(const DataCity& city) {
    const auto* first =
        std::ranges::find_if(kSpecialities, [&](auto each) { return city.hasSpecAttr(each.spec); });
    m_img_sp.visible(first != std::end(kSpecialities));
    // When no speciality matches, first points past the end of the table and must not be read.
    if (m_img_sp.visible()) m_img_sp.sprite(first->icon);

    using enum CONST::ZAIHAI;
    // Any other state hides the label, so the text and background set below are then not seen.
    m_zaihai.visible(city.zaihai == HUANGZAI || city.zaihai == FENGSHOU || city.zaihai == WENYI);
    m_zaihai.text(ui_helper::cityZaihai2Str(city.zaihai));
    m_zaihai.background(city.zaihai == FENGSHOU ? style::kJade : style::kLacquer);
}

ui_cityinfoDetail::ui_cityinfoDetail()
    : PlaceDetail("citydetail"),
      m_zaiye(addFigure(*m_table, "zaiye", "HUD.FREE_HEROES", "icon_search")),
      m_zhian(addFigure(*m_table, "zhian", "COMMON.ZHIAN", "icon_order")),
      m_bingyi(addFigure(*m_table, "bingyi", "HUD.LEVIES", "icon_defend")),
      m_shijia(addFigure(body(), "shijia", "HUD.MARKET", "facility_shichangl1")),
      m_status(heading().add<ui_citydetail_status>()) {}

void ui_cityinfoDetail::Show(const DataCity& city) {
    fillWith(city);
    m_zaiye.text(to_string(city.zaiyeherolist.size()));
    m_zhian.text(to_string(city.zhian));
    m_bingyi.text(to_string(city.bingyi));
    m_shijia.text(Translate::StrFormat("COMMON.FOOD_PER_GOLD", city.shijia));
    m_status.Show(city);
    reveal();
}
