// TScriptDelegate: a delegate bound by function name to a reflected function of an object (the
// engine's dynamic delegates). Calling it finds the function on the object's class and calls it
// through ProcessEvent with the arguments packed into a parameter block; it does nothing once the
// object is gone or has no such function. Argument types must match the function's parameter slots.
#pragma once

#include "Platform/Core/Misc/AssertionMacros.h"
#include "Platform/Core/String/Name.h"
#include "Platform/Object/Object.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"
#include "Platform/Object/Properties/Property.h"
#include "Platform/Object/Reflection/Function.h"

#include <type_traits>
#include <utility>

template <typename FuncType>
class TScriptDelegate;

template <typename... ParamTypes>
class TScriptDelegate<void(ParamTypes...)>
{
public:
	void BindUFunction(UObject* InObject, FName InFunctionName)
	{
		Object = InObject;
		FunctionName = InFunctionName;
	}
	void Unbind()
	{
		Object.Reset();
		FunctionName = NAME_None;
	}

	// Bound to a live object whose class has the function.
	bool IsBound() const { return FindFunction() != nullptr; }
	bool IsBoundToObject(const UObject* InObject) const { return Object.Get() == InObject; }
	UObject* GetUObject() const { return Object.Get(); }
	FName GetFunctionName() const { return FunctionName; }

	bool ExecuteIfBound(ParamTypes... Params) const
	{
		UFunction* Function = FindFunction();
		if (Function == nullptr)
		{
			return false;
		}
		FFunctionParameters Block(Function);
		int32 Index = 0;
		bool bFits = true;
		(
			[&](auto&& Value) {
				using ValueType = std::remove_cvref_t<decltype(Value)>;
				void* Slot = Block.GetParameter(Index);
				const FProperty* Parameter = Index < Function->GetNumParms() ? Function->GetOwnProperties()[static_cast<std::size_t>(Index)] : nullptr;
				if (Slot == nullptr || Parameter == nullptr || Parameter->GetElementSize() != static_cast<int32>(sizeof(ValueType)))
				{
					bFits = false;
				}
				else
				{
					*static_cast<ValueType*>(Slot) = std::forward<decltype(Value)>(Value);
				}
				++Index;
			}(std::forward<ParamTypes>(Params)),
			...);
		if (!BF_ENSURE_MSGF(bFits, "The arguments do not fit the parameters of %s", FunctionName.ToString().c_str()))
		{
			return false;
		}
		Object.Get()->ProcessEvent(Function, Block.GetData());
		return true;
	}

	friend bool operator==(const TScriptDelegate& A, const TScriptDelegate& B)
	{
		return A.Object == B.Object && A.FunctionName == B.FunctionName;
	}

private:
	UFunction* FindFunction() const
	{
		UObject* Target = Object.Get();
		return Target && !FunctionName.IsNone() ? Target->FindFunction(FunctionName) : nullptr;
	}

	FWeakObjectPtr Object;
	FName FunctionName;
};
