#include "script/runtime/values/heap.h"

#include <algorithm>
#include <array>
#include <new>

#include "script/runtime/values/host_error.h"
#include "script/runtime/values/value.h"

namespace script {
namespace {

constexpr std::size_t kMegabyte = std::size_t{1} << 20;
constexpr std::size_t kFirstCollection = 4 * kMegabyte;
/// Smaller requests always succeed, so that there is room to report that memory is short.
constexpr std::size_t kLargeRequest = 4096;
/// Deeper down, destruction is put off: a long linked list must not unwind on the stack.
constexpr int kMaxDestructionDepth = 32;

constinit std::size_t usedBytes = 0;
constinit std::size_t nextCollection = kFirstCollection;

[[noreturn]] void failOutOfMemory() { throw HostError("The script has run out of memory."); }

void checkRoomFor(std::size_t bytes) {
    if (bytes >= kLargeRequest && usedBytes + bytes > heap::limitBytes) failOutOfMemory();
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kKeepsFreedBlocks = false;  // so that the sanitizer sees every use of freed memory
#else
constexpr bool kKeepsFreedBlocks = true;
#endif

/// Scripts make and drop small objects, scopes and member tables at a great rate. Freed small blocks are kept
/// for reuse, one list for each size rounded up to a step; only so much memory is kept in all.
class FreedBlocks {
public:
    static constexpr std::size_t kStep = 16;
    static constexpr std::size_t kLargest = 512;
    static constexpr std::size_t kMostKept = 8 * kMegabyte;

    static void* take(std::size_t bytes) {
        if (!kKeepsFreedBlocks || bytes > kLargest) return ::operator new(bytes);
        Block*& first = m_lists[listOf(bytes)];
        if (!first) return ::operator new(roundedUp(bytes));
        m_keptBytes -= roundedUp(bytes);
        return std::exchange(first, first->next);
    }

    static void give(void* memory, std::size_t bytes) noexcept {
        if (!kKeepsFreedBlocks || bytes > kLargest || m_keptBytes + roundedUp(bytes) > kMostKept) {
            ::operator delete(memory);
            return;
        }
        Block*& first = m_lists[listOf(bytes)];
        first = ::new (memory) Block{first};
        m_keptBytes += roundedUp(bytes);
    }

private:
    struct Block {
        Block* next;
    };

    static std::size_t listOf(std::size_t bytes) { return (std::max<std::size_t>(bytes, 1) - 1) / kStep; }
    static std::size_t roundedUp(std::size_t bytes) { return (listOf(bytes) + 1) * kStep; }

    static constinit inline std::array<Block*, kLargest / kStep> m_lists{};
    static constinit inline std::size_t m_keptBytes = 0;
};

}  // namespace

/// Trial deletion: take away the references that containers hold to one another. Whatever still has one is
/// held from outside, and whatever cannot be reached from there is garbage.
class Collector {
public:
    static void link(Container& cell) {
        cell.m_next = std::exchange(m_first, &cell);
        if (cell.m_next) cell.m_next->m_previous = &cell;
    }

    static std::size_t count() {
        std::size_t cells = 0;
        for (const Container* cell = m_first; cell; cell = cell->m_next) ++cells;
        return cells;
    }

    static void unlink(Container& cell) {
        if (!cell.m_previous && m_first != &cell) return;
        (cell.m_previous ? cell.m_previous->m_next : m_first) = cell.m_next;
        if (cell.m_next) cell.m_next->m_previous = cell.m_previous;
        cell.m_previous = nullptr;
    }

    static void destroy(Container& cell) {
        unlink(cell);
        if (m_destructionDepth == kMaxDestructionDepth) {
            cell.m_next = std::exchange(m_putOff, &cell);
            return;
        }
        ++m_destructionDepth;
        delete &cell;
        while (m_destructionDepth == 1 && m_putOff) delete std::exchange(m_putOff, m_putOff->m_next);
        --m_destructionDepth;
    }

    static void collect() {
        countOutsideReferences();
        markReachable();

        std::vector<Ref<Container>> garbage;
        for (Container* cell = m_first; cell; cell = cell->m_next) {
            if (cell->m_outsideReferences == 0) garbage.emplace_back(cell);
        }
        Pass cut([](Container&) { return true; });
        for (const Ref<Container>& cell : garbage) cell->trace(cut);
    }

private:
    // A tracer made of a function that answers whether to cut the reference.
    template <class Cuts>
    class Pass final : public Tracer {
    public:
        explicit Pass(Cuts cuts) : m_cuts(cuts) {}

    private:
        Verdict visit(Container& target) override { return m_cuts(target) ? Verdict::Cut : Verdict::Keep; }

        Cuts m_cuts;
    };

    static void countOutsideReferences() {
        for (Container* cell = m_first; cell; cell = cell->m_next)
            cell->m_outsideReferences = cell->m_references;
        Pass subtract([](Container& target) {
            --target.m_outsideReferences;
            return false;
        });
        for (Container* cell = m_first; cell; cell = cell->m_next) cell->trace(subtract);
    }

    static void markReachable() {
        std::vector<Container*> pending;
        for (Container* cell = m_first; cell; cell = cell->m_next) {
            if (cell->m_outsideReferences > 0) pending.push_back(cell);
        }
        Pass mark([&pending](Container& target) {
            if (std::exchange(target.m_outsideReferences, 1) == 0) pending.push_back(&target);
            return false;
        });
        while (!pending.empty()) {
            Container* cell = pending.back();
            pending.pop_back();
            cell->trace(mark);
        }
    }

    static constinit inline Container* m_first = nullptr;
    static constinit inline Container* m_putOff = nullptr;
    static constinit inline int m_destructionDepth = 0;
};

void Cell::destroy() { delete this; }

Container::Container() { Collector::link(*this); }
Container::~Container() { Collector::unlink(*this); }
void Container::destroy() { Collector::destroy(*this); }

void Tracer::operator()(Value& value) {
    Container* target = value.container();
    if (target && visit(*target) == Verdict::Cut) value = {};
}

namespace heap {

void* allocate(std::size_t bytes) {
    checkRoomFor(bytes);
    void* memory = FreedBlocks::take(bytes);
    usedBytes += bytes;
    return memory;
}

void deallocate(void* memory, std::size_t bytes) noexcept {
    usedBytes -= bytes;
    FreedBlocks::give(memory, bytes);
}

Charge::Charge(std::size_t bytes) : m_bytes(bytes) {
    checkRoomFor(bytes);
    usedBytes += bytes;
}

Charge::~Charge() { usedBytes -= m_bytes; }

std::size_t used() { return usedBytes; }
std::size_t containers() { return Collector::count(); }
void setLimit(std::size_t bytes) { limitBytes = bytes; }

void collectCycles() {
    Collector::collect();
    nextCollection = std::max(2 * usedBytes, kFirstCollection);
}

void tidy() {
    if (usedBytes > std::min(nextCollection, limitBytes)) collectCycles();
    if (usedBytes > limitBytes) failOutOfMemory();
}

}  // namespace heap
}  // namespace script
