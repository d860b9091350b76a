/*
 * Works the controls through clicks, drags, wheel turns and keys, and checks both their state and
 * what their handlers heard. recordInto makes most of those handlers: the values pile up in a
 * vector of the test, so that the order and number of calls are checked along with the values.
 * Drag points are fractions of the widget, with y running upward, and may lie outside it; clickAt
 * takes pixels.
 */
#include "engine/widgets/canvas_fixture.h"

namespace engine {
namespace {

using Controls = CanvasTest;
using testing::ElementsAre;

// The handler holds a reference, so the vector must live for as long as the handler may be called.
template <class T>
auto recordInto(std::vector<T>& values) {
    return [&values](const T& value) { values.push_back(value); };
}

TEST_F(Controls, TogglesFireOnChangeAndRadiosExcludeEachOther) {
    std::vector<bool> heard;
    Widget& group = canvas.addColumn("group");
    Toggle& box = group.add<Toggle>("box", "Voices").onChange(recordInto(heard));
    driver::click("box");
    // It is on already, so setting it on is no change, and the silent switch is not heard.
    box.setOn(true).setOnSilently(false);
    EXPECT_THAT(heard, ElementsAre(true));

    Toggle& easy = group.add<Toggle>("easy", "", true).radio();
    Toggle& hard = group.add<Toggle>("hard").radio();
    // A plain toggle beside the radios neither clears them nor is cleared by them.
    box.setOn(true);
    driver::click(hard);
    // A second click on the chosen radio leaves it chosen.
    driver::click(hard);
    EXPECT_THAT((std::vector{box.isOn(), easy.isOn(), hard.isOn()}), ElementsAre(true, false, true));
}

TEST_F(Controls, ASliderFollowsThePointerWithinItsRange) {
    std::vector<float> heard;
    int moves = 0;
    Slider& slider = canvas.add<Slider>("troops", 0, 10).wholeNumbers().onChange(recordInto(heard));
    slider.onMoved([&] { ++moves; });
    // The press at the middle gives 5, and the pull far past the right end is held at 10.
    driver::drag(slider, {0.5f, 0.5f}, {3, 0.5f});
    EXPECT_EQ(moves, 1) << "one for the whole press";
    // 2.4 rounds to 2 and is heard, 2 again is no change, 9 is set silently, and the new range
    // pulls it down to 4 unheard.
    slider.setValue(2.4f).setValue(2).setValueSilently(9).range(0, 4);
    EXPECT_THAT(heard, ElementsAre(5, 10, 2));
    EXPECT_EQ(slider.value(), 4);
    // 0.99 of the range 0 to 4 rounds to 4, the value it already has.
    driver::drag(slider, {0.99f, 0.5f}, {2, 0.5f});
    EXPECT_EQ(moves, 1) << "a press that leaves the value where it was";
    driver::drag(slider, {0.01f, 0.5f}, {0.01f, 0.5f});
    EXPECT_EQ(moves, 2);
}

TEST_F(Controls, AScrollViewMovesByWheelDragAndBarWithoutClickingItsRows) {
    int clicked = -1;
    ScrollView& view = canvas.add<ScrollView>("view").size(300, 200);
    // Twenty rows of 50 make 1000 in a view of 200, so the offset can reach 800.
    for (int i = 0; i < 20; ++i) {
        view.content().add<Button>("row" + std::to_string(i)).height(50).onClick([&, i] { clicked = i; });
    }
    driver::wheel(view, -1);
    EXPECT_EQ(view.offset(), 80);
    // A tenth of 200 upward adds 20 to the 80, and the row under the pointer must not take it for
    // a click.
    driver::drag(view, {0.5f, 0.25f}, {0.5f, 0.35f});
    EXPECT_FLOAT_EQ(view.offset(), 100);
    EXPECT_EQ(clicked, -1);

    canvas.advance(0);
    driver::drag(view.get("scrollbar"), {0.5f, 0.8f}, {0.5f, -1});
    EXPECT_EQ(view.offset(), 800);
    // The row begins at 150, above the part in sight, so the driver first scrolls it into view.
    driver::click("row3");
    EXPECT_EQ(clicked, 3);
    EXPECT_EQ(view.offset(), 150);

    view.content().clear();
    canvas.advance(0);
    EXPECT_EQ(view.offset(), 0);
    EXPECT_FALSE(view.get("scrollbar").visible());
}

TEST_F(Controls, ADropDownOpensOnTheScreenAndClosesInEveryWay) {
    std::vector<int> heard;
    auto& choice = canvas.add<DropDown>("choice").at(Align::Bottom).onChange(recordInto(heard));
    for (int i = 0; i < 30; ++i) choice.addOption("force " + std::to_string(i));
    driver::click(choice);
    // With no room beneath, the list opens above the control.
    EXPECT_GE(canvas.get("options/list").screenRect().y, choice.screenRect().top() - 0.01f);
    driver::click("option27");
    EXPECT_FALSE(choice.isOpen());
    EXPECT_TRUE(driver::shows(canvas, "force 27"));

    driver::click(choice);
    // A click elsewhere closes the list and is used up by doing so.
    EXPECT_TRUE(clickAt({5, 700}));
    EXPECT_FALSE(choice.isOpen());
    driver::click(choice);
    choice.hide();
    EXPECT_EQ(canvas.find("options"), nullptr);
    // Choice 27 does not exist among two options, so the last one is taken, without a call to the
    // handler.
    EXPECT_EQ(choice.options({"one", "two"}).value(), 1);
    EXPECT_THAT(heard, ElementsAre(27));
}

TEST_F(Controls, AFieldEditsWholeCharacters) {
    std::vector<std::string> changes, submits;
    auto& field = canvas.add<InputField>("name")
                      .maxLength(4)
                      .onChange(recordInto(changes))
                      .onSubmit(recordInto(submits));
    // Nothing has the focus yet, so this text is lost.
    driver::type("unheard");
    driver::click(field);
    canvas.dispatch(CompositionEvent{"zhu"});
    // While text is being composed, the key belongs to the composition and must not edit the
    // field.
    driver::press({Key::Backspace});
    EXPECT_EQ(field.label().text(), "zhu");
    driver::type("诸葛亮");
    driver::press({Key::Left});
    driver::press({Key::Backspace});
    // The line break is dropped and the limit of 4 leaves room for two characters, so only ab goes
    // in.
    screen::setClipboard("a\nbc");
    driver::press({.key = Key::V, .control = true});
    // Selects from the caret back to the start, which the cut then moves to the clipboard.
    driver::press({.key = Key::Home, .shift = true});
    driver::press({.key = Key::X, .control = true});
    driver::press({Key::Enter});
    EXPECT_THAT(changes, ElementsAre("诸葛亮", "诸亮", "诸ab亮", "亮"));
    EXPECT_THAT(submits, ElementsAre("亮"));
    EXPECT_EQ(screen::clipboard(), "诸ab");
    EXPECT_FALSE(field.hasFocus());
}

TEST_F(Controls, AFieldFiltersTextAndGivesUpTheFocus) {
    // The filter applies to text set by code too: a1b2 becomes 12.
    auto& field = canvas.add<InputField>("id").digitsOnly().setText("a1b2");
    field.readOnly().takeFocus();
    driver::type("3");
    EXPECT_EQ(field.text(), "12");
    clickAt({5, 5});
    EXPECT_FALSE(field.hasFocus());
    field.takeFocus();
    field.remove();
    // A field removed while it had the focus must not go on taking keys.
    EXPECT_FALSE(canvas.dispatch(KeyEvent{Key::Space}));
}

TEST_F(Controls, ALinkHasABoxOnEachOfItsLines) {
    std::vector<std::string> opened;
    Label& label =
        canvas.add<Label>("terms", "请阅读<a href=https://example.org>协议</a>后").fontSize(20).wrap();
    label.at(Align::BottomLeft).width(80).onLink(recordInto(opened));
    // Four characters of 20 fill the width of 80, so the link starts at x 60 on the upper line and
    // ends on the lower one.
    EXPECT_THAT(label.links().at(0).boxes, ElementsAre(IsRect(60, 25, 20, 25), IsRect(0, 0, 20, 25)));
    // This hits the character after the link, which opens nothing; the next click hits the link's
    // second box.
    clickAt({30, 10});
    clickAt({10, 10});
    EXPECT_THAT(opened, ElementsAre("https://example.org"));
}

}  // namespace
}  // namespace engine
