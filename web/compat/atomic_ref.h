// Included before every source of the web edition: Emscripten 3.1.6's libc++ has no std::atomic_ref,
// which the program uses for its one value shared with the timer interrupt. This is the part of it
// the program uses, on the compiler's atomic built-ins, as later libc++ versions implement it.
#pragma once
#include <atomic>

#if defined(_LIBCPP_VERSION) && !defined(__cpp_lib_atomic_ref)
namespace std {

template <typename T>
class atomic_ref {
  public:
    explicit atomic_ref(T& value) : value_(&value) {}
    void store(T desired, memory_order order = memory_order_seq_cst) const {
        __atomic_store_n(value_, desired, static_cast<int>(order));
    }
    T load(memory_order order = memory_order_seq_cst) const {
        return __atomic_load_n(value_, static_cast<int>(order));
    }

  private:
    T* value_;
};

}  // namespace std
#endif
