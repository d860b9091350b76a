// A field that shows one of several options, and opens a list of them when clicked.
#pragma once

#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"

namespace engine {

/// The open list is the canvas's child "options", and its rows are named "option0", "option1" and so on.
class DropDown : public Chained<DropDown> {
public:
    struct Option {
        std::string text;
        SpriteRef icon;

        Option(std::string text, SpriteRef icon = {}) : text(std::move(text)), icon(std::move(icon)) {}
        Option(const char* text) : text(text) {}
    };

    explicit DropDown(std::string name);

    /// Silently brings the value into the new list.
    DropDown& options(std::vector<Option> options);
    const std::vector<Option>& options() const { return m_options; }
    DropDown& addOption(Option option);

    /// The index of the chosen option; 0 when there are none.
    int value() const { return m_value; }
    /// Keeps the value in range, and calls the handlers if it changes.
    DropDown& setValue(int index);
    DropDown& setValueSilently(int index);
    DropDown& onChange(std::function<void(int)> handler);

    bool isOpen() const { return static_cast<bool>(m_popup); }
    void open();
    void close();

    std::string describe() const override { return std::to_string(m_value); }

protected:
    void becameHidden() override { close(); }
    void paint(Painter& painter) const override;
    bool listensFor(Gesture gesture) const override { return gesture == Gesture::Click; }
    void handle(const GestureEvent& /*event*/) override { open(); }

private:
    void addRows(Widget& list);

    Picture& m_icon;
    Label& m_caption;
    SpriteRef m_rest;
    SpriteRef m_active;
    std::vector<Option> m_options;
    int m_value = 0;
    Handle<Widget> m_popup;
    Handlers<int> m_handlers;
};

}  // namespace engine
