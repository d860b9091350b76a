// Taking a prepared answer off its queue.
#pragma once

#include <deque>
#include <type_traits>
#include <utility>

namespace ports {

template <class Answer>
Answer takeOr(std::deque<Answer>& queue, std::type_identity_t<Answer> fallback) {
    if (queue.empty()) return fallback;
    Answer answer = std::move(queue.front());
    queue.pop_front();
    return answer;
}

}  // namespace ports
