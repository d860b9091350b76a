#include "base/fiber.h"

#include <boost/context/protected_fixedsize_stack.hpp>

// Null unless the address sanitizer is linked in. It must be told of every change of stack. The names are its
// own, reserved as they are.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {
[[gnu::weak]] void __sanitizer_start_switch_fiber(void** fakeStack, const void* bottom, std::size_t size);
[[gnu::weak]] void __sanitizer_finish_switch_fiber(void* fakeStack, const void** bottom, std::size_t* size);
[[gnu::weak]] void __asan_unpoison_memory_region(const volatile void* address, std::size_t size);
}
// NOLINTEND(bugprone-reserved-identifier)

namespace context = boost::context;

namespace {

constexpr std::size_t kStackSize = 4 << 20;  // address space only; pages are taken as they are touched
constexpr std::size_t kSpareStacks = 64;
constexpr std::size_t kEntryFramesSize = 16 << 10;

void leavingStack(void** fakeStack, const void* nextBottom, std::size_t nextSize) {
    if (__sanitizer_start_switch_fiber) __sanitizer_start_switch_fiber(fakeStack, nextBottom, nextSize);
}

void arrivedOnStack(void* fakeStack, const void** lastBottom = nullptr, std::size_t* lastSize = nullptr) {
    if (__sanitizer_finish_switch_fiber) __sanitizer_finish_switch_fiber(fakeStack, lastBottom, lastSize);
}

context::stack_context g_spareStacks[kSpareStacks];
std::size_t g_spareCount = 0;

}  // namespace

/// Hands out guarded stacks, and keeps some for reuse because mapping a fresh one is slow.
class Fiber::PooledStack {
public:
    explicit PooledStack(Extent& extent) : m_extent(&extent) {}

    context::stack_context allocate() {
        const context::stack_context stack =
            g_spareCount > 0 ? g_spareStacks[--g_spareCount] : m_system.allocate();
        *m_extent = {static_cast<const char*>(stack.sp) - stack.size, stack.size};
        return stack;
    }

    void deallocate(context::stack_context& stack) {
        // A fiber's first frames never return, so the sanitizer's marks on them would outlive it.
        if (__asan_unpoison_memory_region)
            __asan_unpoison_memory_region(static_cast<char*>(stack.sp) - kEntryFramesSize, kEntryFramesSize);
        if (g_spareCount < kSpareStacks) g_spareStacks[g_spareCount++] = stack;
        else m_system.deallocate(stack);
    }

private:
    Extent* m_extent;
    context::protected_fixedsize_stack m_system{kStackSize};
};

Fiber::Fiber(std::function<void()> body) : m_body(std::move(body)) {
    m_inside = context::fiber(std::allocator_arg, PooledStack(m_stack), [this](context::fiber&& resumer) {
        arrivedOnStack(nullptr, &m_resumerStack.bottom, &m_resumerStack.size);
        m_resumer = std::move(resumer);
        m_body();
        m_finished = true;
        leavingStack(nullptr, m_resumerStack.bottom, m_resumerStack.size);
        return std::move(m_resumer);
    });
}

void Fiber::resume() {
    void* fakeStack = nullptr;
    leavingStack(&fakeStack, m_stack.bottom, m_stack.size);
    m_inside = std::move(m_inside).resume();
    arrivedOnStack(fakeStack);
}

void Fiber::pause() {
    void* fakeStack = nullptr;
    leavingStack(&fakeStack, m_resumerStack.bottom, m_resumerStack.size);
    m_resumer = std::move(m_resumer).resume();
    arrivedOnStack(fakeStack, &m_resumerStack.bottom, &m_resumerStack.size);
}
