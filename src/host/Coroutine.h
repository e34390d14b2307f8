#pragma once
// One place that knows where the coroutine support lives: libc++ of older clang
// releases only ships it under <experimental/coroutine>.
#if __has_include(<coroutine>)
#include <coroutine>
namespace zk::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace zk::coro
#else
#include <experimental/coroutine>
namespace zk::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace zk::coro
#endif
