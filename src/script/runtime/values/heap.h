// The memory of all script engines: reference counts, a collector for cycles, and a
// ceiling. Main thread only.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace script {

namespace heap {

/// Large requests beyond the limit fail with a HostError; small ones are caught by the next `tidy`.
void* allocate(std::size_t bytes);
void deallocate(void* memory, std::size_t bytes) noexcept;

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
    Container();
    ~Container() override;

    /// Shows the tracer every Value and Ref that this holds. One left out is safe,
    /// but a cycle through it leaks.
    virtual void trace(Tracer& tracer) = 0;

private:
    friend class Collector;

    void destroy() final;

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
