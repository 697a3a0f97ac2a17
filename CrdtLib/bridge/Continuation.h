#pragma once

#include <utility>

namespace kor_crdt
{
// Marks a completion handler as the next step of the same chain of operations (a read
// loop, a write loop). An operation that completes at once then runs its handler on the
// current worker instead of waking another one for it.
template <class F>
struct Continuation
{
	F Step;

	template <class... Args>
	void operator()(Args&&... Arguments)
	{
		Step(std::forward<Args>(Arguments)...);
	}

	friend bool asio_handler_is_continuation(Continuation*) { return true; }
};

template <class F>
Continuation<F> continuation(F Step)
{
	return Continuation<F>{std::move(Step)};
}
}
