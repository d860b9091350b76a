// The latest messages of combat and of the officers' lives, since the application started.
#pragma once

#include <deque>
#include <string>

class MsgListManager {
public:
    static constexpr std::size_t kMaxItems = 100;

    static MsgListManager& Inst() {
        static MsgListManager instance;
        return instance;
    }

    void AddItem(std::string message) {
        m_msglist.push_back(std::move(message));
        if (m_msglist.size() > kMaxItems) m_msglist.pop_front();
    }

    /// Oldest first.
    const std::deque<std::string>& items() const { return m_msglist; }

private:
    std::deque<std::string> m_msglist;
};
