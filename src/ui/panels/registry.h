// The registry of a scene's panels. It holds one of each kind, made when it is first asked for:
//
//     if (panel<ui_confirm>().Show(question)) ...
//
// So a new panel is entered nowhere. It derives from Panel, has a default constructor, and says in `kHome`
// where it lives.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "ui/framework/panel.h"

class PanelPorts;

/// A scene declares it after its canvas. While it lives, its panels answer the message and question ports.
class resRef {
public:
    explicit resRef(engine::Widget& canvas);
    resRef(const resRef&) = delete;
    resRef& operator=(const resRef&) = delete;
    ~resRef();

    /// The youngest registry. Throws std::logic_error when there is none.
    static resRef& Inst();
    static bool exists();

    template <class T>
    T& get() {
        if (Panel* known = find(typeid(T))) return static_cast<T&>(*known);
        return static_cast<T&>(enter(typeid(T), std::make_unique<T>(), T::kHome));
    }
    /// The panel of this kind if one has been asked for, or null: this makes none.
    template <class T>
    T* made() const {
        return static_cast<T*>(find(typeid(T)));
    }

    engine::Widget& root(PanelRoot which) const { return *m_roots[static_cast<std::size_t>(which)]; }
    /// Shows the panels of that mode and the common ones, and no others.
    void showMode(PanelRoot mode);
    // For the labels that float over the map. The pointer passes through them.
    engine::Widget& buildinghudroot() const { return *m_buildingLabels; }
    engine::Widget& armyhudroot() const { return *m_armyLabels; }

    /// Closes every transient panel. Whoever waits for one of them is told "no".
    void closeDynUI();
    /// The back key: clicks the way back of the frontmost shown panel that offers one, as the player would,
    /// or closes a panel that shows none but may be closed so, unless something covers it. True when it did.
    bool goBack();

    static void setWidgetGray(engine::Widget& widget, bool gray) { widget.grey(gray); }
    static void setButtonState(engine::Widget& button, bool active) { button.enabled(active); }

    // Null when there is no such sprite. One that is not shared is a copy, which the caller may change.
    static engine::SpritePtr getUISprite(const std::string& name, bool shared = true);
    static engine::SpritePtr getMapSprite(const std::string& name, bool shared = true);
    /// "def:<sprite of the interface>", or a reference to a picture of the scenario.
    static engine::SpritePtr getUISpriteByURI(const std::string& uri);

private:
    /// Nothing covers the middle of it.
    bool reachable(engine::Widget& area) const;

    struct Entry {
        std::type_index kind;
        Panel* panel;
        bool transient;
    };

    Panel* find(std::type_index kind) const;
    Panel& enter(std::type_index kind, std::unique_ptr<Panel> panel, PanelHome home);

    engine::Handle<engine::Widget> m_top;
    std::array<engine::Widget*, 4> m_roots{};
    engine::Widget* m_buildingLabels;
    engine::Widget* m_armyLabels;
    std::vector<Entry> m_entries;
    std::unique_ptr<PanelPorts> m_ports;
};

/// The scene's panel of this kind.
template <class T>
T& panel() {
    return resRef::Inst().get<T>();
}
