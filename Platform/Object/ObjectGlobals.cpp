/*
 * Makes objects and finds them again by name, path or class. Construction checks the class and
 * outer, settles a name that is free in that outer, then pushes an FObjectInitializer and runs the
 * class's native constructor over zeroed memory. Look-ups go through FUObjectHashTables one name
 * per level, and a match counts only if it passes the class and reachability test. The search by
 * short name alone has no outer to key on, so it walks the object table instead.
 */
#include "Platform/Object/ObjectGlobals.h"

#include "Platform/Object/ObjectArray.h"
#include "Platform/Object/ObjectHash.h"
#include "Platform/Object/ObjectInitializer.h"
#include "Platform/Object/Package.h"
#include "Platform/Object/Reflection/Registry.h"

#include <cstring>
#include <new>

UObject* StaticConstructObject_Internal(const FStaticConstructObjectParameters& Params)
{
	UClass* Class = Params.Class;
	BF_CHECK(Class != nullptr);
	const bool bDefaultObject = (Params.SetFlags & RF_ClassDefaultObject) != 0;
	if (!BF_ENSURE_MSGF(Class->GetClassConstructor() != nullptr, "Class %s cannot be constructed", Class->GetName().c_str()))
	{
		return nullptr;
	}
	// Default objects skip this check and the outer check below, so an abstract class can still
	// have one.
	if (!BF_ENSURE_MSGF(bDefaultObject || !Class->HasAnyClassFlags(CLASS_Abstract),
			"Cannot make an object of the abstract class %s", Class->GetName().c_str()))
	{
		return nullptr;
	}
	UObject* Outer = Params.Outer;
	// Only packages may stay without an outer; a null outer is the key under which top-level
	// objects are hashed.
	if (Outer == nullptr && !Class->IsChildOf(UPackage::StaticClass()))
	{
		Outer = GetTransientPackage();
	}
	const UClass* Within = Class->GetClassWithin();
	if (!BF_ENSURE_MSGF(bDefaultObject || Within == nullptr || Outer == nullptr || Outer->IsA(Within),
			"Objects of class %s must live within a %s", Class->GetName().c_str(), Within ? Within->GetName().c_str() : ""))
	{
		return nullptr;
	}
	FName Name = Params.Name;
	if (Name.IsNone())
	{
		Name = MakeUniqueObjectName(Outer, Class);
	}
	else if (FUObjectHashTables::Get().FindObjectFast(Outer, Name) != nullptr)
	{
		// A taken name is reported but does not fail the call: the base is kept and only its
		// number changes, so callers must read the name back from the object.
		BF_ENSURE_MSGF(false, "An object named %s already lives in %s; the new one gets a unique name",
			Name.ToString().c_str(), Outer ? Outer->GetPathName().c_str() : "None");
		Name = MakeUniqueObjectName(Outer, Class, Name);
	}

	const std::size_t Size = static_cast<std::size_t>(Class->GetPropertiesSize());
	const std::align_val_t Alignment{static_cast<std::size_t>(Class->GetMinAlignment())};
	void* Memory = ::operator new(Size, Alignment);
	std::memset(Memory, 0, Size);

	FObjectInitializer Initializer;
	Initializer.Memory = Memory;
	Initializer.Class = Class;
	Initializer.Outer = Outer;
	Initializer.Name = Name;
	Initializer.Flags = Params.SetFlags;
	// A constructor that makes subobjects re-enters this function, so the outer record is saved
	// here and put back afterwards.
	Initializer.Previous = FObjectInitializer::Current();
	FObjectInitializer::Current() = &Initializer;
	UObject* Object = Class->GetClassConstructor()(Memory);
	// The record lives in this stack frame and must be popped before the function returns, or
	// Current() would dangle.
	FObjectInitializer::Current() = Initializer.Previous;

	Object->PostInitProperties();
	return Object;
}

FName MakeUniqueObjectName(UObject* Outer, const UClass* Class, FName BaseName)
{
	UClass* NameClass = const_cast<UClass*>(Class);
	// The base's plain name with each number in turn: the interned text is not looked up again.
	FName Candidate = BaseName.IsNone() ? Class->GetFName() : BaseName;
	FUObjectHashTables& Tables = FUObjectHashTables::Get();
	// Only a class's own plain name is numbered by its counter alone.
	const bool bCountedName = BaseName.IsNone() && Candidate.GetNumber() == NAME_NO_NUMBER_INTERNAL;
	for (;;)
	{
		Candidate.SetNumber(NameClass->NextUniqueNameNumber());
		// The counter moves on at each pass, so a clash just tries the next number. With a ceiling
		// of 5, a counted 8 is taken at once; with a ceiling of 8 it is looked up first.
		if ((bCountedName && Tables.IsCountedNameKnownFree(Candidate.GetNumber())) || Tables.FindObjectFast(Outer, Candidate) == nullptr)
		{
			return Candidate;
		}
	}
}

namespace
{
	bool MatchesClass(const UObject* Object, const UClass* Class, bool bExactClass)
	{
		if (Object == nullptr || Object->IsUnreachable())
		{
			return false;
		}
		return Class == nullptr || (bExactClass ? Object->GetClass() == Class : Object->IsA(Class));
	}
}

UObject* StaticFindObjectFast(const UClass* Class, const UObject* Outer, FName Name, bool bExactClass)
{
	UObject* Found = FUObjectHashTables::Get().FindObjectFast(Outer, Name);
	// A name has one entry per outer, so an object of the wrong class gives null rather than a
	// further search.
	return MatchesClass(Found, Class, bExactClass) ? Found : nullptr;
}

UObject* StaticFindObject(const UClass* Class, const UObject* Outer, std::string_view NameOrPath, bool bExactClass)
{
	// "Class'Path'" names the same object as "Path".
	if (const std::size_t Quote = NameOrPath.find('\''); Quote != std::string_view::npos && NameOrPath.back() == '\'')
	{
		// For "Class'Path'" the quote is at 5 and the size is 11, so 4 characters from 6 are kept:
		// "Path".
		NameOrPath = NameOrPath.substr(Quote + 1, NameOrPath.size() - Quote - 2);
	}
	if (NameOrPath.empty() || NameOrPath == "None")
	{
		return nullptr;
	}
	if (Outer == nullptr && NameOrPath.starts_with("/Script/"))
	{
		// Reflected types are built on first use; a path may name one nobody used yet.
		FClassRegistry::ConstructCompiledInTypes();
	}
	FUObjectHashTables& Tables = FUObjectHashTables::Get();
	const UObject* Current = Outer;
	std::size_t Start = 0;
	if (Outer == nullptr)
	{
		// The package name runs to the first '.', and may itself hold '/'.
		const std::size_t Dot = NameOrPath.find_first_of(".:");
		// In "/Script/Pkg.Object:Inner" the dot is at 11, so "/Script/Pkg" is looked up and the
		// walk below starts at 12 with "Object". Without a separator the whole text is the package
		// name.
		Current = Tables.FindObjectFast(nullptr, FName(NameOrPath.substr(0, Dot)));
		if (Current == nullptr || Dot == std::string_view::npos)
		{
			return MatchesClass(Current, Class, bExactClass) ? const_cast<UObject*>(Current) : nullptr;
		}
		Start = Dot + 1;
	}
	// A part that is not found makes Current null, which ends the walk and gives null. Only the
	// last object is tested against Class.
	while (Current)
	{
		const std::size_t Dot = NameOrPath.find_first_of(".:", Start);
		const std::string_view Part = NameOrPath.substr(Start, Dot == std::string_view::npos ? std::string_view::npos : Dot - Start);
		Current = Tables.FindObjectFast(Current, FName(Part));
		if (Dot == std::string_view::npos)
		{
			break;
		}
		Start = Dot + 1;
	}
	return MatchesClass(Current, Class, bExactClass) ? const_cast<UObject*>(Current) : nullptr;
}

UObject* StaticFindFirstObject(const UClass* Class, FName Name)
{
	UObject* Result = nullptr;
	GetUObjectArray().ForEachLive([&](UObject* Object, int32) {
		// The walk has no early exit; the null test keeps the first match in table order.
		if (Result == nullptr && Object->GetFName() == Name && MatchesClass(Object, Class, false))
		{
			Result = Object;
		}
	});
	return Result;
}
