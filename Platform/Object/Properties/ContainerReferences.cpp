/*
 * Takes a reference collector through the contents of arrays, sets and maps by handing each
 * element, key or value to its own property. Containers that cannot hold a reference the collector
 * wants are skipped without a walk. The collector may change references as it visits them, so sets
 * and maps watch its modification count and repair themselves afterwards.
 */
#include "Platform/Object/GC/ReferenceCollector.h"
#include "Platform/Object/Properties/ArrayProperty.h"
#include "Platform/Object/Properties/MapProperty.h"
#include "Platform/Object/Properties/ObjectProperty.h"
#include "Platform/Object/Properties/SetProperty.h"

namespace
{
	bool WantsProperty(const FProperty* Property, const FReferenceCollector& Collector)
	{
		// Weak references count only for a collector that asks for them.
		return Property->ContainsObjectReference(Collector.WantsWeakReferences());
	}

	// A cleared direct reference makes its set element or map key meaningless: it is dropped.
	bool IsClearedDirectReference(const FProperty* Property, const void* Value)
	{
		if (const FObjectPropertyBase* ObjectProperty = CastField<FObjectPropertyBase>(Property))
		{
			// Object properties that are not an FObjectProperty are kept even when they read as
			// null.
			return CastField<FObjectProperty>(Property) && ObjectProperty->GetObjectPropertyValue(Value) == nullptr;
		}
		if (const FInterfaceProperty* InterfaceProperty = CastField<FInterfaceProperty>(Property))
		{
			return InterfaceProperty->GetObjectPropertyValue(Value) == nullptr;
		}
		return false;
	}
}

void FArrayProperty::CollectReferences(void* Value, FReferenceCollector& Collector, const UObject* ReferencingObject) const
{
	if (!WantsProperty(Inner.get(), Collector))
	{
		return;
	}
	// Cleared elements stay in the array as null, so the others keep their indices.
	const int32 Count = Num(Value);
	for (int32 Index = 0; Index < Count; ++Index)
	{
		Inner->CollectReferences(GetElement(Value, Index), Collector, ReferencingObject);
	}
}

void FSetProperty::CollectReferences(void* Value, FReferenceCollector& Collector, const UObject* ReferencingObject) const
{
	if (!WantsProperty(ElementProp.get(), Collector))
	{
		return;
	}
	const int32 ModifiedBefore = Collector.GetNumModified();
	ForEachElement(Value, [&](void* Element) { ElementProp->CollectReferences(Element, Collector, ReferencingObject); });
	// An unchanged count means no element was rewritten, so the set's hashes still hold.
	if (Collector.GetNumModified() != ModifiedBefore)
	{
		const FProperty* Element = ElementProp.get();
		// Removal comes before the rehash, so cleared elements do not take part in it. An element
		// that was null before the walk is dropped as well.
		RemoveIf(Value, [Element](const void* Entry) { return IsClearedDirectReference(Element, Entry); });
		Rehash(Value);
	}
}

void FMapProperty::CollectReferences(void* Value, FReferenceCollector& Collector, const UObject* ReferencingObject) const
{
	const bool bKeys = WantsProperty(KeyProp.get(), Collector);
	const bool bValues = WantsProperty(ValueProp.get(), Collector);
	if (!bKeys && !bValues)
	{
		return;
	}
	const int32 ModifiedBefore = Collector.GetNumModified();
	ForEachPair(Value, [&](void* Key, void* PairValue) {
		if (bKeys)
		{
			KeyProp->CollectReferences(Key, Collector, ReferencingObject);
		}
		if (bValues)
		{
			ValueProp->CollectReferences(PairValue, Collector, ReferencingObject);
		}
	});
	// Values play no part in the lookup, so a cleared value stays as null under its key. When keys
	// are walked too, the count covers both, and a changed value alone also leads to a rehash.
	if (bKeys && Collector.GetNumModified() != ModifiedBefore)
	{
		const FProperty* KeyProperty = KeyProp.get();
		RemoveIf(Value, [KeyProperty](const void* Key, const void*) { return IsClearedDirectReference(KeyProperty, Key); });
		Rehash(Value);
	}
}
