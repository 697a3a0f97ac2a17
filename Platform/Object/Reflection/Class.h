// UClass: a reflected class: its super class, flags, configuration name, within class, interfaces,
// functions in declaration order, the native constructor and the class default object.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Object/Reflection/ClassFlags.h"
#include "Platform/Object/Reflection/Struct.h"

#include <vector>

class UFunction;

struct FImplementedInterface
{
	// The interface's reflected class (a UInterface subclass).
	UClass* Class = nullptr;
};

class UClass : public UStruct
{
	DECLARE_CLASS(UClass, UStruct)

	using FClassConstructor = UObject* (*)(void* Memory);
	using FAddReferencedObjects = void (*)(UObject* Object, FReferenceCollector& Collector);
	// Turns an object of a class that implements the interface into a pointer to its native side.
	using FInterfaceCaster = void* (*)(UObject* Object);

	UClass* GetSuperClass() const { return static_cast<UClass*>(GetSuperStruct()); }

	EClassFlags GetClassFlags() const { return ClassFlags; }
	bool HasAnyClassFlags(EClassFlags Flags) const { return (ClassFlags & Flags) != 0; }
	bool HasAllClassFlags(EClassFlags Flags) const { return (ClassFlags & Flags) == Flags; }
	void SetClassFlags(EClassFlags Flags) { ClassFlags = ClassFlags | Flags; }
	void ClearClassFlags(EClassFlags Flags) { ClassFlags = ClassFlags & ~Flags; }

	// "Engine" unless a class or one of its bases names another ("Game").
	FName GetConfigName() const { return ClassConfigName; }
	void SetConfigName(FName Name) { ClassConfigName = Name; }

	// Objects of this class must have an outer of this class.
	UClass* GetClassWithin() const { return ClassWithin; }
	void SetClassWithin(UClass* Within) { ClassWithin = Within; }

	// The interfaces this class lists itself (its bases' are on them).
	const std::vector<FImplementedInterface>& GetInterfaces() const { return Interfaces; }
	void AddInterface(UClass* InterfaceClass);
	// Whether this class or a base lists the interface (or an interface derived from it).
	bool ImplementsInterface(const UClass* InterfaceClass) const;

	// On an interface class: how to reach the native side from an object that implements it.
	FInterfaceCaster GetInterfaceCaster() const { return InterfaceCaster; }
	void SetInterfaceCaster(FInterfaceCaster Caster) { InterfaceCaster = Caster; }

	// The class's own functions, in declaration order.
	const std::vector<UFunction*>& GetOwnFunctions() const { return Functions; }
	void AddFunction(UFunction* Function);
	// The function of that name, this class's own first, then its bases'.
	UFunction* FindFunctionByName(FName Name, bool bIncludeSuper = true) const;

	FClassConstructor GetClassConstructor() const { return ClassConstructor; }
	FAddReferencedObjects GetAddReferencedObjects() const { return ClassAddReferencedObjects; }

	// The class default object, made on first request (its constructor runs like any other);
	// null for a class whose native type is abstract.
	UObject* GetDefaultObject(bool bCreateIfNeeded = true);
	template <typename T>
	T* GetDefaultObject()
	{
		return static_cast<T*>(GetDefaultObject());
	}

	// The counter behind generated object names ("Class_0", "Class_1", ...).
	int32 NextUniqueNameNumber() { return ++ClassUnique; }
	// The last number the counter gave; it gives only larger ones after it.
	int32 LastUniqueNameNumber() const { return ClassUnique; }

	// The class, the prefix of its native name ("U" or "A") and whether it is native.
	std::string GetPrefixCPP() const;

private:
	friend struct FClassRegistry;

	EClassFlags ClassFlags = CLASS_None;
	FName ClassConfigName;
	UClass* ClassWithin = nullptr;
	std::vector<FImplementedInterface> Interfaces;
	FInterfaceCaster InterfaceCaster = nullptr;
	std::vector<UFunction*> Functions;
	TMap<FName, UFunction*> FunctionMap;
	FClassConstructor ClassConstructor = nullptr;
	FAddReferencedObjects ClassAddReferencedObjects = nullptr;
	UObject* ClassDefaultObject = nullptr;
	int32 ClassUnique = 0;
};
