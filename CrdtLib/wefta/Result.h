// A value or a named error: what every operation on outside input returns.
#pragma once

#include <cstdlib>
#include <utility>
#include <variant>

namespace wefta
{
	template <class E>
	struct Failure
	{
		E error;
	};

	template <class E>
	Failure<std::decay_t<E>> fail(E&& error)
	{
		return {std::forward<E>(error)};
	}

	template <class T, class E>
	class [[nodiscard]] Result
	{
	public:
		Result(T value) : state(std::in_place_index<0>, std::move(value)) {}
		template <class F>
		Result(Failure<F> failure) : state(std::in_place_index<1>, std::move(failure.error))
		{
		}

		bool has_value() const { return state.index() == 0; }
		explicit operator bool() const { return has_value(); }

		T& value() & { return *std::get_if<0>(&state); }
		const T& value() const& { return *std::get_if<0>(&state); }
		T&& value() && { return std::move(*std::get_if<0>(&state)); }
		T& operator*() & { return value(); }
		const T& operator*() const& { return value(); }
		T* operator->() { return &value(); }
		const T* operator->() const { return &value(); }

		const E& error() const { return *std::get_if<1>(&state); }

	private:
		std::variant<T, E> state;
	};

	// The success of an operation that has nothing to return.
	struct Ok
	{
	};

	template <class E>
	using Status = Result<Ok, E>;
}
