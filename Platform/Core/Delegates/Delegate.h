// A single-cast delegate: holds at most one binding and returns its result.
//
// Binding replaces the previous binding. Weak bindings (BindSP, BindWeak, BindWeakLambda) stop being
// bound once their owner is gone: IsBound turns false and ExecuteIfBound does nothing. Rebinding or
// unbinding from inside the running call is safe: the running binding lives until its call returns.
// Not thread-safe: one delegate is used from one thread at a time.
#pragma once

#include "Platform/Core/Containers/ContainerCheck.h"
#include "Platform/Core/Delegates/DelegateInstance.h"
#include "Platform/Core/Delegates/DelegateOwner.h"

#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

template <typename FuncType>
class TDelegate;

template <typename FuncType>
class TMulticastDelegate;

template <typename RetType, typename... ParamTypes>
class TDelegate<RetType(ParamTypes...)>
{
	using InstanceType = IDelegateInstance<RetType(ParamTypes...)>;
	using FuncType = RetType(ParamTypes...);

public:
	TDelegate() = default;
	TDelegate(const TDelegate& Other) : Instance(Other.Instance ? Other.Instance->Clone() : nullptr) {}
	TDelegate(TDelegate&&) noexcept = default;
	TDelegate& operator=(const TDelegate& Other)
	{
		if (this != &Other)
		{
			Instance = Other.Instance ? std::shared_ptr<InstanceType>(Other.Instance->Clone()) : nullptr;
		}
		return *this;
	}
	TDelegate& operator=(TDelegate&&) noexcept = default;

	// A free function or static member function, called with the call's arguments and then Payload.
	template <typename FunctionType, typename... PayloadTypes>
	[[nodiscard]] static TDelegate CreateStatic(FunctionType Function, PayloadTypes&&... Payload)
	{
		return CreateFunctor(Function, std::forward<PayloadTypes>(Payload)...);
	}

	template <typename FunctorType, typename... PayloadTypes>
	[[nodiscard]] static TDelegate CreateLambda(FunctorType&& Functor, PayloadTypes&&... Payload)
	{
		return CreateFunctor(std::forward<FunctorType>(Functor), std::forward<PayloadTypes>(Payload)...);
	}

	// A method on an object that the caller keeps alive while the binding exists.
	template <typename UserClass, typename MethodType, typename... PayloadTypes>
		requires std::is_member_function_pointer_v<MethodType>
	[[nodiscard]] static TDelegate CreateRaw(UserClass* Object, MethodType Method, PayloadTypes&&... Payload)
	{
		TDelegate Delegate;
		Delegate.Instance = std::make_shared<TRawMethodDelegateInstance<FuncType, UserClass, MethodType, std::decay_t<PayloadTypes>...>>(
			Object, Method, std::forward<PayloadTypes>(Payload)...);
		return Delegate;
	}

	// A method on an object held weakly through any owner that MakeDelegateWeakOwner accepts.
	template <typename OwnerType, typename MethodType, typename... PayloadTypes>
		requires std::is_member_function_pointer_v<MethodType>
	[[nodiscard]] static TDelegate CreateWeak(const OwnerType& Owner, MethodType Method, PayloadTypes&&... Payload)
	{
		auto WeakOwner = MakeDelegateWeakOwner(Owner);
		static_assert(CDelegateWeakOwner<decltype(WeakOwner)>);
		TDelegate Delegate;
		Delegate.Instance = std::make_shared<
			TWeakMethodDelegateInstance<FuncType, decltype(WeakOwner), MethodType, std::decay_t<PayloadTypes>...>>(
			std::move(WeakOwner), Method, std::forward<PayloadTypes>(Payload)...);
		return Delegate;
	}

	// A method on an object owned by a shared pointer, held weakly.
	template <typename UserClass, typename MethodType, typename... PayloadTypes>
		requires std::is_member_function_pointer_v<MethodType>
	[[nodiscard]] static TDelegate CreateSP(
		const std::shared_ptr<UserClass>& Object, MethodType Method, PayloadTypes&&... Payload)
	{
		return CreateWeak(Object, Method, std::forward<PayloadTypes>(Payload)...);
	}

	// A method on an object of the object layer held weakly; that layer supplies MakeDelegateWeakOwner.
	template <typename UserClass, typename MethodType, typename... PayloadTypes>
		requires std::is_member_function_pointer_v<MethodType>
	[[nodiscard]] static TDelegate CreateUObject(UserClass* Object, MethodType Method, PayloadTypes&&... Payload)
	{
		return CreateWeak(Object, Method, std::forward<PayloadTypes>(Payload)...);
	}

	// A lambda that runs only while Owner lives.
	template <typename OwnerType, typename FunctorType, typename... PayloadTypes>
	[[nodiscard]] static TDelegate CreateWeakLambda(const OwnerType& Owner, FunctorType&& Functor, PayloadTypes&&... Payload)
	{
		auto WeakOwner = MakeDelegateWeakOwner(Owner);
		static_assert(CDelegateWeakOwner<decltype(WeakOwner)>);
		TDelegate Delegate;
		Delegate.Instance = std::make_shared<TWeakFunctorDelegateInstance<FuncType, decltype(WeakOwner),
			std::decay_t<FunctorType>, std::decay_t<PayloadTypes>...>>(
			std::move(WeakOwner), std::forward<FunctorType>(Functor), std::forward<PayloadTypes>(Payload)...);
		return Delegate;
	}

	template <typename... ArgTypes>
	void BindStatic(ArgTypes&&... Args)
	{
		*this = CreateStatic(std::forward<ArgTypes>(Args)...);
	}

	template <typename... ArgTypes>
	void BindLambda(ArgTypes&&... Args)
	{
		*this = CreateLambda(std::forward<ArgTypes>(Args)...);
	}

	template <typename... ArgTypes>
	void BindRaw(ArgTypes&&... Args)
	{
		*this = CreateRaw(std::forward<ArgTypes>(Args)...);
	}

	template <typename... ArgTypes>
	void BindWeak(ArgTypes&&... Args)
	{
		*this = CreateWeak(std::forward<ArgTypes>(Args)...);
	}

	template <typename... ArgTypes>
	void BindSP(ArgTypes&&... Args)
	{
		*this = CreateSP(std::forward<ArgTypes>(Args)...);
	}

	template <typename... ArgTypes>
	void BindUObject(ArgTypes&&... Args)
	{
		*this = CreateUObject(std::forward<ArgTypes>(Args)...);
	}

	template <typename... ArgTypes>
	void BindWeakLambda(ArgTypes&&... Args)
	{
		*this = CreateWeakLambda(std::forward<ArgTypes>(Args)...);
	}

	void Unbind() { Instance.reset(); }

	// Bound, and the owner of a weak binding still alive.
	[[nodiscard]] bool IsBound() const { return Instance && Instance->IsSafeToExecute(); }

	[[nodiscard]] bool IsBoundToObject(const void* Object) const
	{
		return Instance && Object != nullptr && Instance->GetOwner() == Object;
	}

	// The object a raw, weak or object binding belongs to; null for other bindings and unbound.
	[[nodiscard]] const void* GetOwner() const { return Instance ? Instance->GetOwner() : nullptr; }

	// Runs the binding; calling an unbound delegate is a programming error.
	RetType Execute(ParamTypes... Params) const
	{
		BF_CONTAINER_CHECK(IsBound(), "Execute of an unbound delegate");
		const std::shared_ptr<InstanceType> Running = Instance;
		return Running->Execute(std::forward<ParamTypes>(Params)...);
	}

	// Runs the binding when bound; returns whether it ran.
	bool ExecuteIfBound(ParamTypes... Params) const
		requires std::is_void_v<RetType>
	{
		if (!IsBound())
		{
			return false;
		}
		const std::shared_ptr<InstanceType> Running = Instance;
		Running->Execute(std::forward<ParamTypes>(Params)...);
		return true;
	}

	// Runs the binding when bound; returns its result, or nothing when unbound.
	std::optional<RetType> ExecuteIfBound(ParamTypes... Params) const
		requires(!std::is_void_v<RetType> && !std::is_reference_v<RetType>)
	{
		if (!IsBound())
		{
			return std::nullopt;
		}
		const std::shared_ptr<InstanceType> Running = Instance;
		return Running->Execute(std::forward<ParamTypes>(Params)...);
	}

private:
	template <typename>
	friend class TMulticastDelegate;

	template <typename FunctorType, typename... PayloadTypes>
	static TDelegate CreateFunctor(FunctorType&& Functor, PayloadTypes&&... Payload)
	{
		TDelegate Delegate;
		Delegate.Instance = std::make_shared<
			TFunctorDelegateInstance<FuncType, std::decay_t<FunctorType>, std::decay_t<PayloadTypes>...>>(
			std::forward<FunctorType>(Functor), std::forward<PayloadTypes>(Payload)...);
		return Delegate;
	}

	std::shared_ptr<InstanceType> Instance;
};
