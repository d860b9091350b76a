// Whether the worker threads have paid for themselves in the target searches of late.
#pragma once

#include <algorithm>
#include <cstddef>

namespace AIHelper {

/// A search takes a tenth of a millisecond, and on a busy machine a helper that the system puts aside in the
/// middle of a destination keeps the search waiting for far longer. So the searches learn what a needed
/// destination takes alone, and keep a fading sum of what help saved them against that; while the sum falls
/// below nothing they go alone, for longer each time that help fails again. Only the time depends on it: the
/// candidates are the same on any number of threads.
class HelpMeter {
public:
    static constexpr int kShortestAlone = 50;  // searches
    static constexpr int kLongestAlone = 1600;

    /// Whether the next search should take help; asking counts a search that goes alone.
    bool pays() {
        if (m_alone == 0) return m_aloneMs > 0;  // once there is something to compare with
        --m_alone;
        return false;
    }

    void noteAlone(double tookMs, std::size_t needed) {
        if (needed == 0) return;
        const double each = tookMs / static_cast<double>(needed);
        m_aloneMs = m_aloneMs > 0 ? m_aloneMs * kFading + each * (1 - kFading) : each;
    }

    void noteHelped(double tookMs, std::size_t needed) {
        m_saved = m_saved * kFading + m_aloneMs * static_cast<double>(needed) - tookMs;
        if (m_saved >= 0) {
            m_aloneFor = kShortestAlone;
            return;
        }
        m_alone = m_aloneFor;
        m_aloneFor = std::min(m_aloneFor * 2, kLongestAlone);
        m_saved = 0;
    }

private:
    static constexpr double kFading = 0.9;

    double m_aloneMs = 0;  // a needed destination, on the caller alone
    double m_saved = 0;
    int m_alone = 0;
    int m_aloneFor = kShortestAlone;
};

}  // namespace AIHelper
