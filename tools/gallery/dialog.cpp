/*
 * Fills a canvas with one dialog that shows the widgets at work: rich text in several scripts,
 * input controls, a scrolling list and a row of buttons. Each part is built by a function that
 * adds to the container it is given, and the last function lays those containers out. Handlers
 * made by one helper print what the user does.
 */
#include <iostream>

#include "engine/widgets/widgets.h"
#include "gallery/gallery.h"

namespace {

using namespace engine;

constexpr float kSmallText = 20;

// The returned function owns its copy of the event, so it outlives this call. It takes any number
// of values and so fits handlers with or without an argument. Nothing is put between the parts,
// hence the blank at the end of "troops ", which with 6500 prints "troops 6500"; endl shows each
// line at once.
auto report(std::string event) {
    return [event = std::move(event)](const auto&... value) {
        ((std::cout << event) << ... << value) << std::endl;
    };
}

void addTexts(Widget& board) {
    Widget& inset = board.addColumn("texts", 4).background("board_inset").padding({18, 12});
    for (const char* text :
         {"建安十三年秋，<color=#ff0000>曹操</color>引军南下，舟师蔽江。<color=#00ffff>周瑜</"
          "color>屯兵<b>赤壁</b>，"
          "连夜点起烽火，遣使往夏口求援。いざ、出陣。",
          "In autumn <color=#ff0000>Cao Cao</color> marched south, and his ships hid the river. The beacons "
          "were "
          "lit at <b>Red Cliff</b>, and <a href=https://example.org>a letter</a> went out to the allies.",
          "그해 가을, <color=#ff0000>조조</color>가 대군을 이끌고 남쪽으로 내려오니 "
          "<color=#00ff00>주유</color>는 "
          "적벽에 진을 치고 밤새 봉화를 올려 구원을 청하였다."}) {
        // Every label gets the link handler, though only the English text holds a link.
        inset.add<Label>("text", text).fontSize(kSmallText).wrap().onLink(report("link "));
    }
}

void addControls(Widget& column) {
    column.add<InputField>("name", "军名 · Name of the army").onSubmit(report("submitted "));
    column.add<DropDown>("arms")
        .options({{"枪兵 Spears", "weapon_qiang"},
                  {"戟兵 Halberds", "weapon_ji"},
                  {"弩兵 Crossbows", "weapon_nu"}})
        .onChange(report("chose "));
    // The start value is set silently and before the handler is attached, so building the dialog
    // reports nothing.
    column.add<Slider>("troops", 0, 10000).wholeNumbers().setValueSilently(6500).onChange(report("troops "));
    Widget& toggles = column.addRow("toggles", 22);
    toggles.add<Toggle>("night", "夜袭", true).onChange(report("night "));
    // Land and river are the radio pair, with land on at the start; night is not marked radio and
    // is switched on its own.
    toggles.add<Toggle>("land", "陆路", true).radio();
    toggles.add<Toggle>("river", "水路").radio();
    Widget& morale = column.addRow("morale", 10);
    morale.add<Picture>("icon", "icon_morale");
    morale.add("gauge")
        .grow()
        .height(18)
        .background("bar_back")
        .add<Picture>("fill", "bar_green")
        .fill(2)
        .fillAmount(0.7f);
}

void addRoster(Widget& list) {
    // The flag lives only as long as the loop and flips after each row, so the first row is plain
    // and the second shaded.
    for (bool odd = false;
         const char* name : {"周瑜 Zhou Yu", "程普 Cheng Pu", "黄盖 Huang Gai", "甘宁 Gan Ning",
                             "韩当 Han Dang", "吕蒙 Lü Meng", "凌统 Ling Tong", "周泰 Zhou Tai"}) {
        list.add<Button>(name, name)
            .look(odd ? "row_alt" : "row")
            .height(42)
            .pack(Align::Left)
            .fontSize(kSmallText);
        odd = !odd;
    }
}

}  // namespace

void addDialog(Widget& canvas) {
    Widget& board = canvas.addColumn("dialog", 12).background("board").padding({40, 50, 40, 32});
    board.at(Align::Right, 30).position(-30, -10).width(840);
    Widget& plaque = board.add("plaque").at(Align::Top, 0, -22).size(340, 58).background("title_plaque");
    plaque.add<Label>("title", "赤壁之战")
        .fontSize(30)
        .bold()
        .outline()
        .gradient(Color::rgb(0xfff6d8), Color::rgb(0xe0a840));

    addTexts(board);
    Widget& middle = board.addRow("middle", 24);
    addControls(middle.addColumn("controls", 6).grow(3));
    // The rows go into the view's content, not into the view itself. Eight rows of 42 need 336,
    // more than the 248 allowed here, so the list has something to scroll.
    addRoster(middle.add<ScrollView>("roster")
                  .grow(2)
                  .maxSize(kAuto, 248)
                  .background("board_inset")
                  .padding(6)
                  .content());

    Widget& buttons = board.addRow("buttons", 16);
    buttons.add<Button>("info").look("button_round").bare().icon("icon_info");
    // The spacer separates the round button from the three that follow.
    buttons.addSpacer();
    buttons.add<Button>("retreat", "退却").enabled(false);
    buttons.add<Button>("back", "Back").look("button_paper");
    buttons.add<Button>("march", "出阵").icon("icon_attack", 30).onClick(report("clicked march"));
}
