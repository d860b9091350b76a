// The memory of all script engines: reference counts, a collector for cycles, and a
// ceiling. Main thread only.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>
#include <vector>

namespace script {

class Container;

namespace heap {

namespace detail {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kKeepsFreedBlocks = false;  // so that the sanitizer sees every use of freed memory
#else
inline constexpr bool kKeepsFreedBlocks = true;
#endif

/// Scripts make and drop small objects, scopes and member tables at a great rate. Freed small blocks are kept
/// for reuse, one list for each size rounded up to a step; only so much memory is kept in all. Taking a block
/// from its list and giving it back are inline, for they come with every object made and freed.
struct FreedBlocks {
    struct Block {
        Block* next;
    };

    static constexpr std::size_t kStep = 16;
    static constexpr std::size_t kLargest = 512;
    static constexpr std::size_t kMostKept = std::size_t{8} << 20;

    static std::size_t listOf(std::size_t bytes) { return ((bytes > 0 ? bytes : 1) - 1) / kStep; }
    static std::size_t roundedUp(std::size_t bytes) { return (listOf(bytes) + 1) * kStep; }

    static constinit inline Block* lists[kLargest / kStep] = {};
    static constinit inline std::size_t keptBytes = 0;
};

inline constinit std::size_t usedBytes = 0;
/// The first of the collector's list of all containers, which are put at its head when they are made.
inline constinit Container* firstContainer = nullptr;

void* allocateAnew(std::size_t bytes);
void release(void* memory, std::size_t bytes) noexcept;

}  // namespace detail

/// Large requests beyond the limit fail with a HostError; small ones are caught by the next `tidy`.
inline void* allocate(std::size_t bytes) {
    using detail::FreedBlocks;
    if (detail::kKeepsFreedBlocks && bytes <= FreedBlocks::kLargest) {
        FreedBlocks::Block*& first = FreedBlocks::lists[FreedBlocks::listOf(bytes)];
        if (first) {
            FreedBlocks::keptBytes -= FreedBlocks::roundedUp(bytes);
            detail::usedBytes += bytes;
            return std::exchange(first, first->next);
        }
    }
    return detail::allocateAnew(bytes);
}

inline void deallocate(void* memory, std::size_t bytes) noexcept {
    using detail::FreedBlocks;
    if (detail::kKeepsFreedBlocks && bytes <= FreedBlocks::kLargest &&
        FreedBlocks::keptBytes + FreedBlocks::roundedUp(bytes) <= FreedBlocks::kMostKept) {
        FreedBlocks::Block*& first = FreedBlocks::lists[FreedBlocks::listOf(bytes)];
        first = ::new (memory) FreedBlocks::Block{first};
        FreedBlocks::keptBytes += FreedBlocks::roundedUp(bytes);
        detail::usedBytes -= bytes;
        return;
    }
    detail::release(memory, bytes);
}

/// The ceiling of all engines' memory, read inline because every text that grows is held to it.
inline constinit std::size_t limitBytes = std::size_t{512} << 20;

inline std::size_t limit() { return limitBytes; }
void setLimit(std::size_t bytes);
/// What the engines hold now: bytes counted against the limit, and cells that can hold references.
std::size_t used();
std::size_t containers();

/// Frees whatever only cycles keep alive. It needs no roots: any reference it cannot trace counts as one.
void collectCycles();
/// Collects if the heap has grown enough, and fails if it is still beyond the limit.
void tidy();

/// Counts memory that is allocated elsewhere against the limit, for as long as it lives.
class Charge {
public:
    explicit Charge(std::size_t bytes);
    Charge(const Charge&) = delete;
    Charge& operator=(const Charge&) = delete;
    ~Charge();

private:
    std::size_t m_bytes;
};

template <class T>
struct Allocator {
    using value_type = T;

    Allocator() = default;
    template <class U>
    Allocator(const Allocator<U>&) {}

    T* allocate(std::size_t count) { return static_cast<T*>(heap::allocate(count * sizeof(T))); }
    void deallocate(T* memory, std::size_t count) noexcept { heap::deallocate(memory, count * sizeof(T)); }
    bool operator==(const Allocator&) const = default;
};

template <class T>
using Vector = std::vector<T, Allocator<T>>;

}  // namespace heap

/// Something counted. Made by `make`, held by `Ref` or `Value`.
class Cell {
public:
    Cell() = default;
    Cell(const Cell&) = delete;
    Cell& operator=(const Cell&) = delete;
    virtual ~Cell() = default;

    static void* operator new(std::size_t bytes) { return heap::allocate(bytes); }
    static void operator delete(void* memory, std::size_t bytes) { heap::deallocate(memory, bytes); }

    void retain() { ++m_references; }
    /// Whether anything but the one asking holds it.
    bool isShared() const { return m_references > 1; }
    void release() {
        if (--m_references == 0) destroy();
    }

protected:
    virtual void destroy();

    std::uint32_t m_references = 1;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* cell) : m_cell(cell) {
        if (m_cell) m_cell->retain();
    }
    Ref(const Ref& other) : Ref(other.m_cell) {}
    Ref(Ref&& other) noexcept : m_cell(other.detach()) {}
    template <std::derived_from<T> U>
    Ref(Ref<U> other) : m_cell(other.detach()) {}
    ~Ref() {
        if (m_cell) m_cell->release();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(m_cell, other.m_cell);
        return *this;
    }

    /// Takes over, and gives up, a reference that is already counted.
    static Ref adopt(T* cell) {
        Ref ref;
        ref.m_cell = cell;
        return ref;
    }
    T* detach() { return std::exchange(m_cell, nullptr); }

    T* get() const { return m_cell; }
    T* operator->() const { return m_cell; }
    T& operator*() const { return *m_cell; }
    explicit operator bool() const { return m_cell != nullptr; }
    bool operator==(const Ref&) const = default;

private:
    T* m_cell = nullptr;
};

template <std::derived_from<Cell> T, class... Args>
Ref<T> make(Args&&... args) {
    return Ref<T>::adopt(new T(std::forward<Args>(args)...));
}

class Tracer;
class Value;

/// A cell that can hold references, and so can be part of a cycle.
class Container : public Cell {
public:
    Container() { joinList(); }
    ~Container() override { leaveList(); }

    /// Shows the tracer every Value and Ref that this holds. One left out is safe,
    /// but a cycle through it leaks.
    virtual void trace(Tracer& tracer) = 0;

protected:
    /// Brings back to life a container that a class keeps for reuse once it is no longer held: its
    /// destruction took it off the collector's list, and left it uncounted.
    void revive() {
        m_references = 1;
        joinList();
    }

private:
    friend class Collector;

    void destroy() final;
    /// Puts this at the head of the collector's list.
    void joinList() {
        m_next = std::exchange(heap::detail::firstContainer, this);
        if (m_next) m_next->m_previous = this;
    }
    /// Takes this off the collector's list, if it is on it.
    void leaveList() {
        if (!m_previous && heap::detail::firstContainer != this) return;
        (m_previous ? m_previous->m_next : heap::detail::firstContainer) = m_next;
        if (m_next) m_next->m_previous = m_previous;
        m_previous = nullptr;
    }

    std::uint32_t m_outsideReferences = 0;
    Container* m_previous = nullptr;
    Container* m_next = nullptr;
};

class Tracer {
public:
    void operator()(Value& value);
    template <class T>
    void operator()(Ref<T>& ref) {
        if (ref && visit(*ref) == Verdict::Cut) ref = nullptr;
    }

protected:
    enum class Verdict { Keep, Cut };

    ~Tracer() = default;
    virtual Verdict visit(Container& target) = 0;
};

}  // namespace script
