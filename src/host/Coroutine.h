#pragma once
// One place that knows where the coroutine support lives: libc++ of older clang releases
// (the browser build's among them) ships it only under <experimental/coroutine>. Defining
// ZK_EXPERIMENTAL_COROUTINE takes that path even where <coroutine> exists, so the fallback
// is built and checked on any machine with libc++.
#if __has_include(<coroutine>) && !defined(ZK_EXPERIMENTAL_COROUTINE)
#include <coroutine>
namespace zk::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace zk::coro
#else
#include <experimental/coroutine>
// clang 14 finds the coroutine traits only in std::experimental here and says, at every
// coroutine, that it will stop looking there; that is this branch's very reason, so the
// notice is silenced for the rest of the file that includes it (where the coroutines are).
#if defined(__clang__)
#if __has_warning("-Wdeprecated-experimental-coroutine")
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
#endif
#endif
namespace zk::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace zk::coro
#endif
