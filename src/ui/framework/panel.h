// The life of a panel: built once and hidden, then opened, awaited, answered and closed many times.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/widgets/widget.h"

/// The modes of the scene in which a panel can be seen. Common panels lie over all others.
enum class PanelRoot { BigMap, Duel, Debate, Common };

/// From back to front within a root. Of two panels of one layer, the one opened later is in front.
enum class PanelLayer {
    MapLabels,
    Navigator,
    Hud,
    Info,
    Menu,
    Dialog,
    Keypad,
    List,
    HeroDetail,
    ItemDetail,
    Message,
    Talk,
    Confirm,
    Toast,
    Loading,
    Console,
};

/// Where the registry keeps a kind of panel.
struct PanelHome {
    PanelRoot root = PanelRoot::BigMap;
    PanelLayer layer = PanelLayer::Dialog;
    bool transient = true;  ///< `resRef::closeDynUI` closes it.
};

/// Covers its parent, and lets the pointer through wherever it shows nothing.
class Panel : public engine::Widget {
public:
    static constexpr PanelHome kHome{};  // a subclass that lives elsewhere declares its own

    explicit Panel(std::string name);
    ~Panel() override;

    /// Whoever still waits for an answer is told "no". Merely hiding the panel leaves them waiting.
    virtual void Close();
    bool isOpen() const { return m_opening != nullptr; }
    /// A task is waiting for the player to answer it.
    bool isAwaited() const { return m_opening && m_opening->waiters > 0; }
    /// What the player clicks now to go back from the panel, such as its Back button, or null. The back key
    /// clicks it.
    virtual engine::Widget* backControl() { return nullptr; }
    /// Where the panel shows no way back, as a card does, or a list whose switch is folded away: the part of
    /// it that must be in sight and uncovered for the back key to close it, or null.
    virtual engine::Widget* backKeyArea() { return nullptr; }
    /// Closes the panel for the back key, as the way back that is out of sight would.
    virtual void closeForBackKey() { Close(); }

    // How the last opening was answered; neither is set after a close by force.
    bool YesClicked = false;
    bool NoClicked = false;

protected:
    /// Clears the flags and shows the panel. Two callers that open it at once share one answer.
    void reveal();
    /// Reveals the panel and waits until it closes. True only for `accept`.
    bool present();
    /// Presents the panel while `loop` runs beside it, as a task that is cancelled when the panel closes.
    bool presentWhile(std::function<void()> loop);
    void accept();
    void decline();

private:
    struct Opening {
        std::optional<bool> accepted;
        int waiters = 0;
    };

    void endOpening(bool accepted);

    std::shared_ptr<Opening> m_opening;
};

/// A modal panel: showing one makes the big map ignore the pointer and blurs it; hiding one undoes both.
class ui_base : public Panel {
public:
    using Panel::Panel;
    ~ui_base() override;

    /// True when the board of a shown one lies over some of `area`, a rectangle of the screen.
    static bool boardCovers(const engine::Rect& area);

    // To be set before the panel is first shown.
    bool mask_map_touch = true;
    bool blur_bg = true;

protected:
    // An override must call these.
    void becameVisible() override;
    void becameHidden() override;

private:
    void tellMap(bool shown) const;
};
