// The bindings a delegate can hold: a free function or lambda, a method on a raw object, and a method
// or lambda tied weakly to an owner. Each may carry bind-time payload values, passed after the call's
// own arguments.
#pragma once

#include "Platform/Core/Delegates/DelegateOwner.h"

#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

template <typename FuncType>
class IDelegateInstance;

template <typename RetType, typename... ParamTypes>
class IDelegateInstance<RetType(ParamTypes...)>
{
public:
	virtual ~IDelegateInstance() = default;

	// Runs the binding. A weak binding whose owner is gone does nothing (and returns a default value).
	virtual RetType Execute(ParamTypes... Params) const = 0;
	// False once a weak binding's owner is gone.
	[[nodiscard]] virtual bool IsSafeToExecute() const = 0;
	// The object the binding belongs to, null for free functions and plain lambdas.
	[[nodiscard]] virtual const void* GetOwner() const = 0;
	[[nodiscard]] virtual std::unique_ptr<IDelegateInstance> Clone() const = 0;
};

namespace DelegateDetail
{
	template <typename RetType>
	RetType DefaultResult()
	{
		if constexpr (!std::is_void_v<RetType>)
		{
			return RetType();
		}
	}

	// Calls Callable(Params..., Payload...) and converts the result to RetType.
	template <typename RetType, typename CallableType, typename PayloadTupleType, typename... ArgTypes>
	RetType InvokeWithPayload(CallableType&& Callable, PayloadTupleType& Payload, ArgTypes&&... Args)
	{
		return std::apply(
			[&](auto&... PayloadValues) -> RetType {
				if constexpr (std::is_void_v<RetType>)
				{
					std::invoke(std::forward<CallableType>(Callable), std::forward<ArgTypes>(Args)..., PayloadValues...);
				}
				else
				{
					return std::invoke(std::forward<CallableType>(Callable), std::forward<ArgTypes>(Args)..., PayloadValues...);
				}
			},
			Payload);
	}
}

// A free function, a static member function or a lambda; always safe to run.
template <typename FuncType, typename FunctorType, typename... PayloadTypes>
class TFunctorDelegateInstance;

template <typename RetType, typename... ParamTypes, typename FunctorType, typename... PayloadTypes>
class TFunctorDelegateInstance<RetType(ParamTypes...), FunctorType, PayloadTypes...> final
	: public IDelegateInstance<RetType(ParamTypes...)>
{
public:
	template <typename InFunctorType, typename... InPayloadTypes>
	explicit TFunctorDelegateInstance(InFunctorType&& InFunctor, InPayloadTypes&&... InPayload)
		: Functor(std::forward<InFunctorType>(InFunctor))
		, Payload(std::forward<InPayloadTypes>(InPayload)...)
	{
	}

	RetType Execute(ParamTypes... Params) const override
	{
		return DelegateDetail::InvokeWithPayload<RetType>(Functor, Payload, std::forward<ParamTypes>(Params)...);
	}

	bool IsSafeToExecute() const override { return true; }
	const void* GetOwner() const override { return nullptr; }
	std::unique_ptr<IDelegateInstance<RetType(ParamTypes...)>> Clone() const override
	{
		return std::make_unique<TFunctorDelegateInstance>(*this);
	}

private:
	mutable FunctorType Functor;
	mutable std::tuple<PayloadTypes...> Payload;
};

// A method on an object the caller keeps alive for as long as the binding exists.
template <typename FuncType, typename UserClass, typename MethodType, typename... PayloadTypes>
class TRawMethodDelegateInstance;

template <typename RetType, typename... ParamTypes, typename UserClass, typename MethodType, typename... PayloadTypes>
class TRawMethodDelegateInstance<RetType(ParamTypes...), UserClass, MethodType, PayloadTypes...> final
	: public IDelegateInstance<RetType(ParamTypes...)>
{
public:
	template <typename... InPayloadTypes>
	TRawMethodDelegateInstance(UserClass* InObject, MethodType InMethod, InPayloadTypes&&... InPayload)
		: Object(InObject)
		, Method(InMethod)
		, Payload(std::forward<InPayloadTypes>(InPayload)...)
	{
	}

	RetType Execute(ParamTypes... Params) const override
	{
		return DelegateDetail::InvokeWithPayload<RetType>(
			[this](auto&&... Args) -> decltype(auto) { return std::invoke(Method, Object, std::forward<decltype(Args)>(Args)...); },
			Payload, std::forward<ParamTypes>(Params)...);
	}

	bool IsSafeToExecute() const override { return true; }
	const void* GetOwner() const override { return Object; }
	std::unique_ptr<IDelegateInstance<RetType(ParamTypes...)>> Clone() const override
	{
		return std::make_unique<TRawMethodDelegateInstance>(*this);
	}

private:
	UserClass* Object;
	MethodType Method;
	mutable std::tuple<PayloadTypes...> Payload;
};

// A method on an object held weakly: runs only while the owner lives, holding it pinned for the call.
template <typename FuncType, typename WeakOwnerType, typename MethodType, typename... PayloadTypes>
class TWeakMethodDelegateInstance;

template <typename RetType, typename... ParamTypes, typename WeakOwnerType, typename MethodType, typename... PayloadTypes>
class TWeakMethodDelegateInstance<RetType(ParamTypes...), WeakOwnerType, MethodType, PayloadTypes...> final
	: public IDelegateInstance<RetType(ParamTypes...)>
{
public:
	template <typename... InPayloadTypes>
	TWeakMethodDelegateInstance(WeakOwnerType InOwner, MethodType InMethod, InPayloadTypes&&... InPayload)
		: Owner(std::move(InOwner))
		, Method(InMethod)
		, Payload(std::forward<InPayloadTypes>(InPayload)...)
	{
	}

	RetType Execute(ParamTypes... Params) const override
	{
		auto Pinned = Owner.Pin();
		if (!Pinned)
		{
			return DelegateDetail::DefaultResult<RetType>();
		}
		return DelegateDetail::InvokeWithPayload<RetType>(
			[&Pinned, this](auto&&... Args) -> decltype(auto) {
				return std::invoke(Method, &*Pinned, std::forward<decltype(Args)>(Args)...);
			},
			Payload, std::forward<ParamTypes>(Params)...);
	}

	bool IsSafeToExecute() const override { return Owner.IsAlive(); }
	const void* GetOwner() const override { return Owner.GetIdentity(); }
	std::unique_ptr<IDelegateInstance<RetType(ParamTypes...)>> Clone() const override
	{
		return std::make_unique<TWeakMethodDelegateInstance>(*this);
	}

private:
	WeakOwnerType Owner;
	MethodType Method;
	mutable std::tuple<PayloadTypes...> Payload;
};

// A lambda tied weakly to an owner: runs only while the owner lives, holding it pinned for the call.
template <typename FuncType, typename WeakOwnerType, typename FunctorType, typename... PayloadTypes>
class TWeakFunctorDelegateInstance;

template <typename RetType, typename... ParamTypes, typename WeakOwnerType, typename FunctorType, typename... PayloadTypes>
class TWeakFunctorDelegateInstance<RetType(ParamTypes...), WeakOwnerType, FunctorType, PayloadTypes...> final
	: public IDelegateInstance<RetType(ParamTypes...)>
{
public:
	template <typename InFunctorType, typename... InPayloadTypes>
	TWeakFunctorDelegateInstance(WeakOwnerType InOwner, InFunctorType&& InFunctor, InPayloadTypes&&... InPayload)
		: Owner(std::move(InOwner))
		, Functor(std::forward<InFunctorType>(InFunctor))
		, Payload(std::forward<InPayloadTypes>(InPayload)...)
	{
	}

	RetType Execute(ParamTypes... Params) const override
	{
		auto Pinned = Owner.Pin();
		if (!Pinned)
		{
			return DelegateDetail::DefaultResult<RetType>();
		}
		return DelegateDetail::InvokeWithPayload<RetType>(Functor, Payload, std::forward<ParamTypes>(Params)...);
	}

	bool IsSafeToExecute() const override { return Owner.IsAlive(); }
	const void* GetOwner() const override { return Owner.GetIdentity(); }
	std::unique_ptr<IDelegateInstance<RetType(ParamTypes...)>> Clone() const override
	{
		return std::make_unique<TWeakFunctorDelegateInstance>(*this);
	}

private:
	WeakOwnerType Owner;
	mutable FunctorType Functor;
	mutable std::tuple<PayloadTypes...> Payload;
};
