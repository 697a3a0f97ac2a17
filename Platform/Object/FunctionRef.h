// TFunctionRef: a non-owning reference to a callable, for callbacks that run during the call only.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

template <typename FuncType>
class TFunctionRef;

template <typename RetType, typename... ParamTypes>
class TFunctionRef<RetType(ParamTypes...)>
{
public:
	// Excluding TFunctionRef makes a copy take over the original target instead of pointing at the
	// other reference. A temporary lambda lasts only until the full expression ends.
	template <typename FunctorType>
		requires(!std::is_same_v<std::remove_cvref_t<FunctorType>, TFunctionRef>
			&& std::is_invocable_r_v<RetType, FunctorType&, ParamTypes...>)
	TFunctionRef(FunctorType&& Functor)
		: Callable(const_cast<void*>(static_cast<const void*>(std::addressof(Functor))))
		, Caller(&Call<std::remove_reference_t<FunctorType>>)
	{
	}

	RetType operator()(ParamTypes... Params) const { return Caller(Callable, std::forward<ParamTypes>(Params)...); }

private:
	template <typename FunctorType>
	static RetType Call(void* Callable, ParamTypes... Params)
	{
		// Caller was instantiated with the functor's own type, const included, so this cast
		// restores it exactly. A void RetType discards the result.
		return static_cast<RetType>((*static_cast<FunctorType*>(Callable))(std::forward<ParamTypes>(Params)...));
	}

	void* Callable;
	RetType (*Caller)(void*, ParamTypes...);
};
