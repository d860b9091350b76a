/*
 * Gives script-built widgets their script side: a widget object pairs a document node with the
 * engine widget that the node holds in rt. Property setters convert the script's value, then bring
 * the node, the engine widget or both up to date. The member table of each kind extends the one of
 * ProxyWidget and is chosen by the constructor. Constructors also hook the engine's events, which
 * reach the script through callOwnFunction, so the node needs its engine widget before its object
 * is made. makeWidgetObject picks the class for a node.
 */
#include "script/host/ui/script_widgets.h"

#include <cmath>

#include "base/tasks.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/input_field.h"
#include "script/host/kelo_stub.h"
#include "script/host/proxies/conversions.h"
#include "script/host/ui/custom_ui.h"
#include "script/host/ui/script_calls.h"
#include "script/runtime/values/conversions.h"
#include "script/runtime/values/host_error.h"

using namespace script;
using namespace CUSTOMUI;

namespace KELO_STUB {
namespace {

// Fractions are cut toward zero, so 12.7 gives 12 and -12.7 gives -12. Each call makes a new
// object, so no two widgets share a pair.
Ref<ObjectValue> pairOf(float x, float y) {
    auto pair = make<ObjectValue>();
    pair->SetOwnProperty("x", static_cast<int>(std::trunc(x)));
    pair->SetOwnProperty("y", static_cast<int>(std::trunc(y)));
    return pair;
}

// The member name serves only the error text, as in "the widget's size must be an object".
ObjectValue& objectOf(const Value& value, const char* member) {
    auto* object = value.as<ObjectValue>();
    if (!object) throw HostError(std::string("the widget's ") + member + " must be an object");
    return *object;
}

/// The pointer's place in pixels from the middle of the screen, y upward.
Ref<ObjectValue> dragPlace(const engine::Widget& widget, engine::Vec2 pixel) {
    const engine::Canvas* canvas = widget.canvas();
    // Canvas size times scale factor gives the screen in pixels, the unit of the event. On a 1920
    // by 1080 screen the pixel 1000,500 becomes 40,-40. Without a canvas the halves are 0 and the
    // pixel passes unshifted.
    const engine::Vec2 screen = canvas ? canvas->size() * canvas->scaleFactor() : engine::Vec2(0.f);
    const int halfWidth = static_cast<int>(screen.x) / 2;
    const int halfHeight = static_cast<int>(screen.y) / 2;
    auto place = make<ObjectValue>();
    place->SetOwnProperty("x", static_cast<int>(pixel.x) - halfWidth);
    place->SetOwnProperty("y", static_cast<int>(pixel.y) - halfHeight);
    return place;
}

using Member = MembersOf<ProxyWidget>;

// The table is built once, at the first call, and shared by all image widgets. Starting from
// ProxyWidget::members() gives them name, position and the other common properties as well.
const MemberTable& imageMembers() {
    using Image = MembersOf<ProxyWidgetImage>;
    static const MemberTable table(
        ProxyWidget::members(),
        {
            Image::property(
                "texture", [](ProxyWidgetImage& self) { return self.image().texture; },
                [](ProxyWidgetImage& self, const Value& value) {
                    // The getter answers from the node, so the node must be updated along with the
                    // engine widget.
                    self.image().texture = toText(value);
                    CustomUIHelper::Inst().SetImageTexture(self.rect(), self.image().texture);
                }),
            Image::property(
                "color", [](ProxyWidgetImage& self) { return self.image().color; },
                [](ProxyWidgetImage& self, const Value& value) {
                    self.image().color = toText(value);
                    CustomUIHelper::SetImageColor(self.rect(), self.image().color);
                }),
        });
    return table;
}

const MemberTable& textMembers() {
    using Text = MembersOf<ProxyWidgetText>;
    static const MemberTable table(ProxyWidget::members(),
                                   {
                                       Text::property(
                                           "text", [](ProxyWidgetText& self) { return self.text().text; },
                                           [](ProxyWidgetText& self, const Value& value) {
                                               self.text().text = toShownText(value);
                                               CustomUIHelper::SetText(self.rect(), self.text().text);
                                           }),
                                   });
    return table;
}

// Null both for a widget without an engine widget and for one whose engine widget is no input
// field, so callers must check.
engine::InputField* fieldOf(const ProxyWidget& widget) {
    return dynamic_cast<engine::InputField*>(widget.rect());
}

const MemberTable& inputMembers() {
    using Input = MembersOf<ProxyWidgetInput>;
    static const MemberTable table(ProxyWidget::members(),
                                   {
                                       Input::property(
                                           "text",
                                           [](ProxyWidgetInput& self) {
                                               // The field is asked first because the player's
                                               // typing is not copied to the node. The node's text
                                               // is what the document or a script last set, and
                                               // serves only when there is no field.
                                               const engine::InputField* field = fieldOf(self);
                                               return field ? field->text() : self.input().text;
                                           },
                                           [](ProxyWidgetInput& self, const Value& value) {
                                               self.input().text = toShownText(value);
                                               CustomUIHelper::SetInputText(self.rect(), self.input().text);
                                           }),
                                   });
    return table;
}

// Used for roots and for widgets made without a node. The getters of the common table read the
// node unchecked, so such objects must not be given that table.
const MemberTable& noMembers() {
    static const MemberTable table{};
    return table;
}

}  // namespace

// ---- Trees and roots

ProxyWidgetTree::ProxyWidgetTree(const MemberTable& members)
    : ProxyData(members), m_children(make<ArrayObject>()) {}

// Each class hands its own references to the tracer after those of its base. A new Ref field in
// any of these classes needs a line in its trace.
void ProxyWidgetTree::trace(Tracer& tracer) {
    ProxyData::trace(tracer);
    tracer(m_children);
}

ProxyWidgetRoot::ProxyWidgetRoot(std::shared_ptr<UINodeInfo> info)
    : ProxyWidgetTree(noMembers()), m_info(std::move(info)) {}

// ---- Every widget

const MemberTable& ProxyWidget::members() {
    // The position and size getters give the held pair itself. Writing position.x in a script
    // therefore changes only the pair, and the widget moves when a whole object is assigned to
    // position.
    static const MemberTable table{
        Member::property(
            "name", [](ProxyWidget& self) { return self.node()->name; },
            [](ProxyWidget& self, const Value& value) {
                // WidgetRegistry compares path segments with the node's name, so the widget
                // answers to its new path at once and no longer to the old one.
                self.node()->name = toText(value);
                if (engine::Widget* rect = self.rect()) rect->rename(self.node()->name);
            }),
        Member::property(
            "position", [](ProxyWidget& self) { return self.m_position; }, &ProxyWidget::setPosition),
        Member::property(
            "size", [](ProxyWidget& self) { return self.m_size; }, &ProxyWidget::setSize),
        Member::property(
            "active", [](ProxyWidget& self) { return self.rect() && self.rect()->visible(); },
            [](ProxyWidget& self, const Value& value) {
                // This state lives in the engine widget alone: the node is not updated, and the
                // getter gives false when there is no widget.
                CustomUIHelper::SetActive(self.rect(), toBoolean(value));
            }),
        Member::property(
            "touchmask", [](ProxyWidget& self) { return self.node()->touchmask; },
            &ProxyWidget::setTouchmask),
        Member::property("children", [](ProxyWidget& self) { return self.children(); }),
    };
    return table;
}

ProxyWidget::ProxyWidget() : ProxyWidgetTree(noMembers()) {}

// The node must not be null, as its position and size are read at once. Those reads go through
// m_nodebase, which works because that field is declared before the two pairs and so is
// initialized first.
ProxyWidget::ProxyWidget(std::shared_ptr<UINodeBase> node, const MemberTable& members)
    : ProxyWidgetTree(members),
      m_nodebase(std::move(node)),
      m_position(pairOf(m_nodebase->position.x, m_nodebase->position.y)),
      m_size(pairOf(m_nodebase->size.x, m_nodebase->size.y)) {
    hookEvents();
}

void ProxyWidget::trace(Tracer& tracer) {
    ProxyWidgetTree::trace(tracer);
    tracer(m_position);
    tracer(m_size);
}

void ProxyWidget::setPosition(const Value& value) {
    ObjectValue& given = objectOf(value, "position");
    // Both are read before either is kept, so that a value that cannot be read changes nothing.
    auto read = [&given](const char* axis, float current) {
        // An axis that is left out keeps its value: a widget at 10,20 that is given only x = 5
        // goes to 5,20.
        return given.HasOwnProperty(axis) ? static_cast<float>(toInteger(given.GetOwnProperty(axis)))
                                          : current;
    };
    UIVec2& position = m_nodebase->position;
    position = {read("x", position.x), read("y", position.y)};
    // The pair is updated in place, so a script that kept the object from an earlier read sees the
    // new numbers. The pair holds whole numbers, while the node may keep a fraction from its
    // document: at 10.5,20 a new y of 7 leaves 10.5 in the node and shows 10.
    m_position->SetOwnProperty("x", static_cast<int>(position.x));
    m_position->SetOwnProperty("y", static_cast<int>(position.y));
    if (engine::Widget* rect = this->rect()) rect->position(position.x, position.y);
}

void ProxyWidget::setSize(const Value& value) {
    ObjectValue& given = objectOf(value, "size");
    const Value x = given.GetOwnProperty("x");
    const Value y = given.GetOwnProperty("y");
    // Both axes are converted before anything is stored, so a conversion that throws leaves the
    // size as it was. Unlike in setPosition, a missing axis does not fall back to the current
    // value.
    const int width = toInteger(x);
    const int height = toInteger(y);
    // The pair keeps the values just as the script gave them, while the node and the engine widget
    // get the converted integers.
    m_size->SetOwnProperty("x", x);
    m_size->SetOwnProperty("y", y);
    m_nodebase->size = {static_cast<float>(width), static_cast<float>(height)};
    if (engine::Widget* rect = this->rect()) rect->size(m_nodebase->size.x, m_nodebase->size.y);
}

void ProxyWidget::setTouchmask(const Value& value) {
    const bool on = toBoolean(value);
    m_nodebase->touchmask = on;
    // The sense is reversed: touchmask on means handlers not muted. Muting leaves them hooked, so
    // turning the mask on again needs no new hookEvents.
    if (engine::Widget* rect = this->rect()) rect->muteHandlers(!on);
}

// Runs once, from the constructor. If the node has no engine widget by then, nothing is hooked
// later either.
void ProxyWidget::hookEvents() {
    engine::Widget* widget = rect();
    if (!widget) return;
    Ref<ProxyWidget> self(this);
    widget->onClick([self] {
        // A click calls the script's emit first and OnClick second. Both are looked up at the time
        // of the click, so a script may set or replace them long after the widget was made.
        callOwnFunction(*self, "emit", {Value("click")});
        callOwnFunction(*self, "OnClick");
    });
    // The number is the first argument of OnDrag: 1 when a drag begins, 2 while it moves, 3 when
    // it ends.
    const std::pair<engine::Gesture, int> drags[] = {
        {engine::Gesture::BeginDrag, 1}, {engine::Gesture::Drag, 2}, {engine::Gesture::EndDrag, 3}};
    for (const auto& [gesture, state] : drags)
        widget->on(gesture, [self, state](const engine::GestureEvent& event) {
            // The engine widget is fetched anew for each event, since the node may have lost it
            // after hooking.
            engine::Widget* rect = self->rect();
            if (rect) callOwnFunction(*self, "OnDrag", {state, dragPlace(*rect, event.screen)});
        });
    widget->touchable(m_nodebase->hits);
    // Applies the mask that the node starts with, which otherwise would count only after a script
    // assigned touchmask.
    widget->muteHandlers(!m_nodebase->touchmask);
}

// ---- Kinds

ProxyWidgetImage::ProxyWidgetImage(std::shared_ptr<UINodeImage> node)
    : ProxyWidget(std::move(node), imageMembers()) {}

ProxyWidgetText::ProxyWidgetText(std::shared_ptr<UINodeText> node)
    : ProxyWidget(std::move(node), textMembers()) {}

ProxyWidgetInput::ProxyWidgetInput(std::shared_ptr<UINodeInput> node)
    : ProxyWidget(std::move(node), inputMembers()) {
    // The base constructor has already hooked clicks and drags; this adds the typing events.
    hookField();
}

void ProxyWidgetInput::hookField() {
    engine::InputField* field = fieldOf(*this);
    if (!field) return;
    Ref<ProxyWidgetInput> self(this);
    // The new text is passed to the script but not stored in the node, which is why the text
    // getter reads the field.
    field->onChange(
        [self](const std::string& text) { callOwnFunction(*self, "OnValueChange", {Value(text)}); });
    field->onSubmit([self](const std::string& text) { callOwnFunction(*self, "OnSubmit", {Value(text)}); });
}

namespace {

template <class P, class Node>
Ref<ProxyWidget> widgetOf(const std::shared_ptr<Node>& node, bool loaded) {
    return loaded ? KeloStub::create<P>(node) : make<P>(node);
}

}  // namespace

// An object is made only from a node that nodeAs has matched to its class, and the static_casts in
// image(), text() and input() depend on that. A new kind needs its own class, member table and
// line here; until then its nodes give null.
Ref<ProxyWidget> makeWidgetObject(const std::shared_ptr<UINodeBase>& node, bool loaded) {
    if (auto image = nodeAs<UINodeImage>(node)) return widgetOf<ProxyWidgetImage>(image, loaded);
    if (auto text = nodeAs<UINodeText>(node)) return widgetOf<ProxyWidgetText>(text, loaded);
    if (auto input = nodeAs<UINodeInput>(node)) return widgetOf<ProxyWidgetInput>(input, loaded);
    return nullptr;
}

}  // namespace KELO_STUB
