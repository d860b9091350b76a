// Numbers and words that rise from a point of the screen.
#pragma once

#include <functional>

#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"

namespace CONST {
enum class FLYNUMBERTYPE;
enum class FLYTEXTTYPE;
}  // namespace CONST

struct FlyNumberParam {
    engine::Vec2 pos;  // in screen pixels
    int amount;
    CONST::FLYNUMBERTYPE type;
    std::function<void()> onCompleted = {};
};

struct FlyTextParam {
    engine::Vec2 pos;
    CONST::FLYTEXTTYPE type;
    std::function<void()> onCompleted = {};
};

class FlyingItem : public engine::Widget {
public:
    /// From the start of a flight until it lands. A flight that fails or is cancelled never lands.
    bool isPlaying() const { return m_isPlaying; }

protected:
    explicit FlyingItem(std::string name);
    void takeOff() { m_isPlaying = true; }
    void fly(engine::Vec2 pixel, float rise, float seconds, const std::function<void()>& onCompleted);

private:
    bool m_isPlaying = false;
};

class ui_flynumber : public FlyingItem {
public:
    ui_flynumber();

    /// Waits for a second. Throws std::out_of_range for a type without a label.
    void play(const FlyNumberParam& param);

private:
    engine::Picture& m_spr_updown;
    engine::Label& m_text_type;
    engine::Label& m_text_number;
};

class ui_flytext : public FlyingItem {
public:
    ui_flytext();

    // These wait for a second and a half.
    void play(const FlyTextParam& param);
    void play(std::string msg, engine::Vec2 pos);

private:
    engine::Label& m_text_type;
};

/// Covers its parent, and keeps as many of the two as have ever flown at once.
class FlyingPool : public engine::Widget {
public:
    FlyingPool();

    // These wait until the item has flown.
    void play(const FlyNumberParam& param);
    void play(const FlyTextParam& param);
    void play(const std::string& msg, engine::Vec2 pos);

private:
    template <class Item, class... Args>
    void playWith(const Args&... args);
};
