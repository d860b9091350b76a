/*
 * Counts the bytes that scripts hold, and frees the cycles that reference counts alone cannot.
 * `tidy` starts a collection when the count passes a threshold, and throws if the heap is still
 * over the limit. A collection copies each container's count, subtracts the references that
 * containers show through `trace`, marks what can be reached from those with some left, and cuts
 * the references held by the rest.
 */
#include "script/runtime/values/heap.h"

#include <algorithm>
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

using heap::detail::usedBytes;
constinit std::size_t nextCollection = kFirstCollection;

[[noreturn]] void failOutOfMemory() { throw HostError("The script has run out of memory."); }

void checkRoomFor(std::size_t bytes) {
    if (bytes >= kLargeRequest && usedBytes + bytes > heap::limitBytes) failOutOfMemory();
}

}  // namespace

/// Trial deletion: take away the references that containers hold to one another. Whatever still has one is
/// held from outside, and whatever cannot be reached from there is garbage.
class Collector {
public:
    static std::size_t count() {
        std::size_t cells = 0;
        for (const Container* cell = m_first; cell; cell = cell->m_next) ++cells;
        return cells;
    }

    static void destroy(Container& cell) {
        // Off the list first, which leaves `m_next` to link the cells put off; `~Container` calls
        // `leaveList` again and finds nothing to do.
        cell.leaveList();
        if (m_destructionDepth == kMaxDestructionDepth) {
            cell.m_next = std::exchange(m_putOff, &cell);
            return;
        }
        // In a chain of 100 cells, 32 go down the stack and the 33rd is put off. Back at depth 1,
        // the loop deletes it with 31 more nested below, and the 65th is put off in turn.
        ++m_destructionDepth;
        delete &cell;
        while (m_destructionDepth == 1 && m_putOff) delete std::exchange(m_putOff, m_putOff->m_next);
        --m_destructionDepth;
    }

    static void collect() {
        countOutsideReferences();
        markReachable();

        // Holds the garbage while references are cut, so that no cell is destroyed in the middle
        // of a trace.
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
            // `trace` must show a counted reference once at most: shown twice, a cell with one
            // holder inside and one outside would fall to 0 and be taken for garbage.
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

    static inline Container*& m_first = heap::detail::firstContainer;
    static constinit inline Container* m_putOff = nullptr;
    static constinit inline int m_destructionDepth = 0;
};

void Cell::destroy() { delete this; }

void Container::destroy() { Collector::destroy(*this); }

void Tracer::operator()(Value& value) {
    Container* target = value.container();
    if (target && visit(*target) == Verdict::Cut) value = {};
}

namespace heap {

namespace detail {

void* allocateAnew(std::size_t bytes) {
    checkRoomFor(bytes);
    const bool isKept = kKeepsFreedBlocks && bytes <= FreedBlocks::kLargest;
    // Rounded up so that the block can later serve any request of its list: 20 bytes take 32,
    // though 20 are counted.
    void* memory = ::operator new(isKept ? FreedBlocks::roundedUp(bytes) : bytes);
    usedBytes += bytes;
    return memory;
}

void release(void* memory, std::size_t bytes) noexcept {
    usedBytes -= bytes;
    ::operator delete(memory);
}

}  // namespace detail

Charge::Charge(std::size_t bytes) : m_bytes(bytes) {
    // Checked before counting: if this throws, no destructor runs to take the bytes back.
    checkRoomFor(bytes);
    usedBytes += bytes;
}

Charge::~Charge() { usedBytes -= m_bytes; }

std::size_t used() { return usedBytes; }
std::size_t containers() { return Collector::count(); }
void setLimit(std::size_t bytes) { limitBytes = bytes; }

void collectCycles() {
    Collector::collect();
    // With 10 MB left in use, the next collection waits for 20 MB; with 1 MB, for 4 MB.
    nextCollection = std::max(2 * usedBytes, kFirstCollection);
}

void tidy() {
    // The limit caps the threshold, so that garbage is collected before memory is reported short.
    if (usedBytes > std::min(nextCollection, limitBytes)) collectCycles();
    if (usedBytes > limitBytes) failOutOfMemory();
}

}  // namespace heap
}  // namespace script
