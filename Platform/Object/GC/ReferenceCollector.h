// FReferenceCollector: the visitor that walks the object references an object or struct holds.
// The garbage collector marks through one; DuplicateObject remaps with one; reference finders list
// with one. Reflected members are walked for the caller; AddReferencedObjects overrides and FGCObject
// referencers report their other references with the Add... helpers.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Object/Pointers/ObjectPtr.h"

#include <vector>

class UObject;
class UStruct;
class FProperty;
struct FWeakObjectPtr;

class FReferenceCollector
{
public:
	virtual ~FReferenceCollector() = default;

	// A reference the collector may rewrite: cleared when its object is garbage, or pointed at a copy.
	// Collectors that rewrite call NoteModified, so containers know to rebuild their hashes.
	virtual void HandleObjectReference(UObject*& Object, const UObject* ReferencingObject, const FProperty* ReferencingProperty) = 0;
	// A reference that keeps its object and is never rewritten.
	virtual void HandleStableReference(const UObject* Object, const UObject* ReferencingObject)
	{
		UObject* Copy = const_cast<UObject*>(Object);
		HandleObjectReference(Copy, ReferencingObject, nullptr);
	}
	// Weak references are only walked for collectors that ask for them.
	virtual bool WantsWeakReferences() const { return false; }
	virtual void HandleWeakReference(FWeakObjectPtr& Weak, const UObject* ReferencingObject, const FProperty* ReferencingProperty)
	{
		(void)Weak;
		(void)ReferencingObject;
		(void)ReferencingProperty;
	}

	int32 GetNumModified() const { return NumModified; }
	void NoteModified() { ++NumModified; }

	template <typename T>
	void AddReferencedObject(T*& Object, const UObject* ReferencingObject = nullptr)
	{
		if (Object == nullptr)
		{
			return;
		}
		UObject* Reference = const_cast<UObject*>(static_cast<const UObject*>(Object));
		HandleObjectReference(Reference, ReferencingObject, nullptr);
		Object = static_cast<T*>(Reference);
	}

	template <typename T>
	void AddReferencedObject(TObjectPtr<T>& Object, const UObject* ReferencingObject = nullptr)
	{
		AddReferencedObject(Object.GetRef(), ReferencingObject);
	}

	template <typename T>
	void AddReferencedObjects(std::vector<T*>& Objects, const UObject* ReferencingObject = nullptr)
	{
		for (T*& Object : Objects)
		{
			AddReferencedObject(Object, ReferencingObject);
		}
	}

	template <typename T>
	void AddReferencedObjects(std::vector<TObjectPtr<T>>& Objects, const UObject* ReferencingObject = nullptr)
	{
		for (TObjectPtr<T>& Object : Objects)
		{
			AddReferencedObject(Object, ReferencingObject);
		}
	}

	// Set and map keys are reported as stable: a key is never rewritten in place.
	template <typename T, typename KeyFuncs>
	void AddReferencedObjects(const TSet<T*, KeyFuncs>& Objects, const UObject* ReferencingObject = nullptr)
	{
		for (T* Object : Objects)
		{
			AddStableReference(Object, ReferencingObject);
		}
	}

	template <typename K, typename V, typename KeyFuncs>
	void AddReferencedObjects(TMap<K*, V*, KeyFuncs>& Objects, const UObject* ReferencingObject = nullptr)
	{
		for (auto& Pair : Objects)
		{
			AddStableReference(Pair.Key, ReferencingObject);
			AddReferencedObject(Pair.Value, ReferencingObject);
		}
	}

	void AddStableReference(const UObject* Object, const UObject* ReferencingObject = nullptr)
	{
		if (Object != nullptr)
		{
			HandleStableReference(Object, ReferencingObject);
		}
	}

	// Walks the reflected members of a struct value (or of an object, with its class).
	void AddPropertyReferences(const UStruct* Struct, void* Data, const UObject* ReferencingObject = nullptr);

private:
	int32 NumModified = 0;
};
