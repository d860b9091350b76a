// One line of text that the player edits, with selection, the clipboard and input methods.
#pragma once

#include "engine/input/event.h"
#include "engine/widgets/label.h"

namespace engine {

class InputField : public Chained<InputField> {
public:
    /// The placeholder is shown, faintly, while the field is empty.
    explicit InputField(std::string name, std::string placeholder = {});

    std::string text() const;
    /// Drops what the field would not let the player type, and calls the change handlers if the text changes.
    InputField& setText(std::string_view text);
    InputField& setTextSilently(std::string_view text);

    InputField& onChange(std::function<void(const std::string&)> handler);
    /// On Enter.
    InputField& onSubmit(std::function<void(const std::string&)> handler);
    /// When the field loses the focus, in whatever way.
    InputField& onEndEdit(std::function<void(const std::string&)> handler);

    /// In characters.
    InputField& maxLength(std::size_t characters);
    InputField& digitsOnly(bool on = true);
    InputField& readOnly(bool on = true);
    /// A click that gives the field the focus selects the whole text, so that typing replaces it.
    InputField& selectsAllOnFocus(bool on = true);
    /// The shown text, for its size and colour.
    Label& label() const { return m_label; }

    bool hasFocus() const;
    void takeFocus();

protected:
    void becameHidden() override;
    void update(float seconds) override;
    void paint(Painter& painter) const override;
    bool listensFor(Gesture gesture) const override;
    void handle(const GestureEvent& event) override;
    float contentWidth() const override;

private:
    friend class Canvas;

    static constexpr std::size_t kDefaultMaxLength = 1000;

    void beginEditing();
    void endEditing();
    /// Takes a key, text or composition event. False for one that is not the field's business.
    bool type(const InputEvent& event);
    bool press(const KeyEvent& key);
    void useClipboard(Key key);

    std::u32string acceptable(std::string_view text, std::size_t room) const;
    void replaceSelection(std::string_view text);
    void moveCaret(std::size_t to, bool selecting);
    std::size_t selectionStart() const { return std::min(m_caret, m_anchor); }
    std::size_t selectionEnd() const { return std::max(m_caret, m_anchor); }
    void refreshView();
    /// How far right of the start of the shown text a character begins.
    float offsetOf(std::size_t index) const;

    Widget& m_window;
    Label& m_placeholder;
    Label& m_label;
    SpriteRef m_rest;
    SpriteRef m_active;

    std::u32string m_characters;
    std::u32string m_composition;  // shown at the caret, but not yet part of the text
    std::size_t m_caret = 0;
    std::size_t m_anchor = 0;  // the other end of the selection
    std::size_t m_maxLength = kDefaultMaxLength;
    bool m_digitsOnly = false;
    bool m_readOnly = false;
    bool m_selectsAll = false;
    bool m_editing = false;
    float m_blinkSeconds = 0;
    Handlers<const std::string&> m_changeHandlers;
    Handlers<const std::string&> m_submitHandlers;
    Handlers<const std::string&> m_endHandlers;
};

}  // namespace engine
