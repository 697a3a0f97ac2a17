// A move-only task body: worker and game-thread tasks may own what they capture
// (moved-in buffers, unique pointers), which std::function cannot hold.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

class FTaskFunction
{
public:
	FTaskFunction() = default;

	// The constraint keeps this template away from FTaskFunction arguments, which would otherwise
	// be wrapped as a callable inside another FTaskFunction.
	template <typename FunctionType, typename = std::enable_if_t<!std::is_same_v<std::decay_t<FunctionType>, FTaskFunction>>>
	FTaskFunction(FunctionType&& Function)
		: Callable(std::make_unique<TCallable<std::decay_t<FunctionType>>>(std::forward<FunctionType>(Function)))
	{
	}

	FTaskFunction(FTaskFunction&&) noexcept = default;
	FTaskFunction& operator=(FTaskFunction&&) noexcept = default;

	explicit operator bool() const { return Callable != nullptr; }

	// Const although the call may change the callable's own state, because constness stops at the
	// unique pointer. The function must not be empty: a default-constructed or moved-from one has
	// no callable to invoke, so test it with operator bool first.
	void operator()() const { Callable->Invoke(); }

private:
	struct ICallable
	{
		virtual ~ICallable() = default;
		virtual void Invoke() = 0;
	};

	template <typename FunctionType>
	struct TCallable final : ICallable
	{
		template <typename ArgType>
		explicit TCallable(ArgType&& InFunction)
			: Function(std::forward<ArgType>(InFunction))
		{
		}

		void Invoke() override { Function(); }

		FunctionType Function;
	};

	std::unique_ptr<ICallable> Callable;
};
