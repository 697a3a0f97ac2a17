/*
 * Gathers the objects one object refers to directly into a vector the caller owns. FindReferences
 * walks the class's reference properties, handing itself to each as the collector, then runs the
 * class's extra function; what the Handle methods receive goes through Add, which filters and
 * removes duplicates. Seen lasts as long as the finder, so repeated FindReferences calls on one
 * finder do not list an object twice.
 */
#include "Platform/Object/GC/ReferenceFinder.h"

#include "Platform/Object/Object.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"
#include "Platform/Object/Properties/Property.h"
#include "Platform/Object/Reflection/Class.h"

FReferenceFinder::FReferenceFinder(std::vector<UObject*>& InResults, const UObject* InLimitOuter, bool bInRequireDirectOuter,
	bool bInIgnoreTransient, bool bInIncludeWeak)
	: Results(InResults)
	, LimitOuter(InLimitOuter)
	, bRequireDirectOuter(bInRequireDirectOuter)
	, bIgnoreTransient(bInIgnoreTransient)
	, bIncludeWeak(bInIncludeWeak)
{
}

void FReferenceFinder::FindReferences(UObject* Object)
{
	if (Object == nullptr || Object->GetClass() == nullptr)
	{
		return;
	}
	const UClass* Class = Object->GetClass();
	const std::vector<const FProperty*>& Walked = bIncludeWeak ? Class->GetReferenceProperties() : Class->GetStrongReferenceProperties();
	for (const FProperty* Property : Walked)
	{
		if (!bIgnoreTransient || !Property->HasAnyPropertyFlags(CPF_Transient))
		{
			Property->CollectReferences(Property->ContainerPtrToValuePtr(Object), *this, Object);
		}
	}
	// Runs only when the class has a function other than UObject's own version.
	if (UClass::FAddReferencedObjects Extra = Class->GetAddReferencedObjects(); Extra && Extra != &UObject::AddReferencedObjects)
	{
		Extra(Object, *this);
	}
}

void FReferenceFinder::Add(const UObject* Object)
{
	if (Object == nullptr)
	{
		return;
	}
	if (LimitOuter && (bRequireDirectOuter ? Object->GetOuter() != LimitOuter : !Object->IsIn(LimitOuter)))
	{
		return;
	}
	// Seen starts empty, so entries that Results held beforehand are not compared.
	if (Seen.insert(Object).second)
	{
		Results.push_back(const_cast<UObject*>(Object));
	}
}

void FReferenceFinder::HandleObjectReference(UObject*& Object, const UObject*, const FProperty*)
{
	Add(Object);
}

void FReferenceFinder::HandleStableReference(const UObject* Object, const UObject*)
{
	Add(Object);
}

void FReferenceFinder::HandleWeakReference(FWeakObjectPtr& Weak, const UObject*, const FProperty*)
{
	// When Get yields null, Add drops it.
	Add(Weak.Get());
}
