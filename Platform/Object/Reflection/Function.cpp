/*
 * Runs reflected functions through a type-erased invoker and manages the parameter block a call
 * passes. FFunctionParameters allocates a block from the function's size and alignment and has
 * InitializeParms construct each value in it; the caller fills slots, calls Invoke, reads the
 * result, and the destructor undoes both steps.
 */
#include "Platform/Object/Reflection/Function.h"

#include "Platform/Core/Misc/AssertionMacros.h"
#include "Platform/Object/Properties/Property.h"
#include "Platform/Object/Reflection/Registration.h"

#include <algorithm>
#include <cstring>
#include <new>

IMPLEMENT_CLASS(UFunction, "/Script/CoreUObject")
{
}

FProperty* UFunction::GetReturnProperty() const
{
	for (FProperty* Property : GetOwnProperties())
	{
		if (Property->HasAnyPropertyFlags(CPF_ReturnParm))
		{
			return Property;
		}
	}
	return nullptr;
}

void UFunction::Invoke(UObject* Context, void* Parms) const
{
	if (!BF_ENSURE_MSGF(Invoker != nullptr, "Function %s has no native implementation", GetName().c_str()))
	{
		// The block is left untouched, so the return slot keeps the value it had before the call.
		return;
	}
	Invoker(Context, Parms);
}

void UFunction::InitializeParms(void* Parms) const
{
	std::memset(Parms, 0, static_cast<std::size_t>(GetParmsSize()));
	for (const FProperty* Property : GetOwnProperties())
	{
		Property->InitializeValue_InContainer(Parms);
	}
}

void UFunction::DestroyParms(void* Parms) const
{
	for (const FProperty* Property : GetOwnProperties())
	{
		Property->DestroyValue_InContainer(Parms);
	}
}

FFunctionParameters::FFunctionParameters(const UFunction* InFunction)
	: Function(InFunction)
{
	BF_CHECK(Function != nullptr);
	// A function with no parameters and size 0 still gets a one-byte block.
	const std::size_t Size = static_cast<std::size_t>(std::max(Function->GetParmsSize(), 1));
	Data = ::operator new(Size, std::align_val_t{static_cast<std::size_t>(Function->GetMinAlignment())});
	Function->InitializeParms(Data);
}

FFunctionParameters::~FFunctionParameters()
{
	// Values must be destroyed while their storage exists; the delete then repeats the alignment
	// given to new, as aligned allocation requires.
	Function->DestroyParms(Data);
	::operator delete(Data, std::align_val_t{static_cast<std::size_t>(Function->GetMinAlignment())});
}

void* FFunctionParameters::GetParameter(int32 Index) const
{
	const std::vector<FProperty*>& Parms = Function->GetOwnProperties();
	// The return value counts as a parameter: with two parameters and a result, index 2 is the
	// result and 3 gives null.
	if (Index < 0 || Index >= static_cast<int32>(Parms.size()))
	{
		return nullptr;
	}
	return Parms[static_cast<std::size_t>(Index)]->ContainerPtrToValuePtr(Data);
}

void* FFunctionParameters::GetParameter(FName Name) const
{
	FProperty* Property = Function->FindPropertyByName(Name);
	return Property ? Property->ContainerPtrToValuePtr(Data) : nullptr;
}
