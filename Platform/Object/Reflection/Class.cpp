/*
 * Keeps the interfaces and functions of a class, answers lookups along its chain of super classes
 * and makes its default object on demand. A class stores only what it lists itself, so lookups
 * climb from the class to its bases and the nearest function of a name wins. AddFunction fills
 * both the ordered list and the name map that lookups read.
 */
#include "Platform/Object/Reflection/Class.h"

#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Reflection/Function.h"
#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(UClass, "/Script/CoreUObject")
{
}

void UClass::AddInterface(UClass* InterfaceClass)
{
	for (const FImplementedInterface& Existing : Interfaces)
	{
		if (Existing.Class == InterfaceClass)
		{
			return;
		}
	}
	Interfaces.push_back(FImplementedInterface{InterfaceClass});
}

bool UClass::ImplementsInterface(const UClass* InterfaceClass) const
{
	if (InterfaceClass == nullptr)
	{
		return false;
	}
	for (const UClass* Class = this; Class; Class = Class->GetSuperClass())
	{
		for (const FImplementedInterface& Implemented : Class->Interfaces)
		{
			if (Implemented.Class->IsChildOf(InterfaceClass))
			{
				return true;
			}
		}
	}
	return false;
}

void UClass::AddFunction(UFunction* Function)
{
	Functions.push_back(Function);
	FunctionMap.Add(Function->GetFName(), Function);
}

UFunction* UClass::FindFunctionByName(FName Name, bool bIncludeSuper) const
{
	// Without bIncludeSuper the step yields null, which ends the loop after this class.
	for (const UClass* Class = this; Class; Class = bIncludeSuper ? Class->GetSuperClass() : nullptr)
	{
		if (UFunction* const* Found = Class->FunctionMap.Find(Name))
		{
			return *Found;
		}
	}
	return nullptr;
}

UObject* UClass::GetDefaultObject(bool bCreateIfNeeded)
{
	if (ClassDefaultObject == nullptr && bCreateIfNeeded && ClassConstructor != nullptr)
	{
		FStaticConstructObjectParameters Params(this);
		Params.Outer = GetOuter();
		Params.Name = FName("Default__" + GetName());
		Params.SetFlags = RF_Public | RF_ClassDefaultObject | RF_ArchetypeObject;
		UObject* DefaultObject = StaticConstructObject_Internal(Params);
		// If construction fails the pointer stays null, and the next request tries again.
		if (DefaultObject)
		{
			DefaultObject->AddToRoot();
			ClassDefaultObject = DefaultObject;
		}
	}
	return ClassDefaultObject;
}

std::string UClass::GetPrefixCPP() const
{
	// UWall gives "U"; a class without a native name falls back to the same letter.
	const std::string& Native = GetNativeName();
	return Native.empty() ? std::string("U") : Native.substr(0, 1);
}
