// Object references: FObjectProperty (a plain pointer or TObjectPtr), FWeakObjectProperty
// (TWeakObjectPtr), FClassProperty (TSubclassOf or UClass*), FSoftObjectProperty (TSoftObjectPtr)
// and FInterfaceProperty (TScriptInterface). Their text form is the object's path name or "None".
#pragma once

#include "Platform/Object/Properties/Property.h"

class UClass;
class UObject;

// The derived kinds differ in how they store the reference. This base holds the class limit and
// builds the text conversions on the virtual getter and setter, so a derived class gets import and
// export by implementing those two.
class FObjectPropertyBase : public FProperty
{
public:
	FObjectPropertyBase(UStruct* InOwner, FName InName, int32 InOffset, int32 InSize, int32 InAlignment,
		EPropertyFlags InFlags, UClass* InPropertyClass)
		: FProperty(InOwner, InName, InOffset, InSize, InAlignment, InFlags)
		, PropertyClass(InPropertyClass)
	{
	}

	// The class every referenced object must be (or derive from).
	UClass* PropertyClass;

	// The object the value refers to (resolving weak and soft references; null when gone).
	virtual UObject* GetObjectPropertyValue(const void* Value) const = 0;
	// Stores a reference to Object (null clears).
	virtual void SetObjectPropertyValue(void* Value, UObject* Object) const = 0;

	// Container is the start of the memory that holds the member; the plain getter expects the
	// address of the value itself.
	UObject* GetObjectPropertyValue_InContainer(const void* Container) const
	{
		return GetObjectPropertyValue(ContainerPtrToValuePtr(Container));
	}
	void SetObjectPropertyValue_InContainer(void* Container, UObject* Object) const
	{
		SetObjectPropertyValue(ContainerPtrToValuePtr(Container), Object);
	}

	void ExportTextItem(std::string& Out, const void* Value) const override;
	bool ImportText(std::string_view Text, void* Value) const override;

protected:
	// The native class name with its prefix ("UMyClass").
	static std::string GetClassNativeName(const UClass* Class);
};

// Holds the object as a raw pointer, which the collector has to be told about through
// CollectReferences.
class FObjectProperty : public FObjectPropertyBase
{
public:
	FObjectProperty(UStruct* InOwner, FName InName, int32 InOffset, EPropertyFlags InFlags, UClass* InPropertyClass);

	std::string GetCPPType() const override;
	void InitializeValue(void* Dest) const override;
	// A raw pointer needs no cleanup, and the object it points to is not owned.
	void DestroyValue(void*) const override {}
	void CopyCompleteValue(void* Dest, const void* Src) const override;
	bool Identical(const void* A, const void* B) const override;
	uint32 GetValueTypeHash(const void* Value) const override;
	// True whatever the argument, since the reference counts as a strong one.
	bool ContainsObjectReference(bool = false) const override { return true; }
	void CollectReferences(void* Value, FReferenceCollector& Collector, const UObject* ReferencingObject) const override;
	UObject* GetObjectPropertyValue(const void* Value) const override;
	void SetObjectPropertyValue(void* Value, UObject* Object) const override;
};

// A class reference: the class must be MetaClass or derive from it.
class FClassProperty : public FObjectProperty
{
public:
	FClassProperty(UStruct* InOwner, FName InName, int32 InOffset, EPropertyFlags InFlags, UClass* InMetaClass);

	// Limits which class may be stored, while the inherited PropertyClass just says that the
	// object is a UClass; null accepts any class.
	UClass* MetaClass;

	std::string GetCPPType() const override;
	// Replaces the inherited check, which would test the object against PropertyClass alone.
	void SetObjectPropertyValue(void* Value, UObject* Object) const override;
};

// Stores an FWeakObjectPtr, which is compared and hashed as such rather than through the object it
// resolves to.
class FWeakObjectProperty : public FObjectPropertyBase
{
public:
	FWeakObjectProperty(UStruct* InOwner, FName InName, int32 InOffset, EPropertyFlags InFlags, UClass* InPropertyClass);

	std::string GetCPPType() const override;
	void InitializeValue(void* Dest) const override;
	void DestroyValue(void*) const override {}
	void CopyCompleteValue(void* Dest, const void* Src) const override;
	bool Identical(const void* A, const void* B) const override;
	uint32 GetValueTypeHash(const void* Value) const override;
	// Lets callers skip weak members unless they ask for them, in step with the
	// WantsWeakReferences test in CollectReferences.
	bool ContainsObjectReference(bool bIncludeWeak = false) const override { return bIncludeWeak; }
	void CollectReferences(void* Value, FReferenceCollector& Collector, const UObject* ReferencingObject) const override;
	UObject* GetObjectPropertyValue(const void* Value) const override;
	void SetObjectPropertyValue(void* Value, UObject* Object) const override;
};

// Stores a path rather than a pointer, so it can name an object that is not present. It adds no
// reference collection of its own, and it replaces the text conversions because the path itself is
// the text.
class FSoftObjectProperty : public FObjectPropertyBase
{
public:
	FSoftObjectProperty(UStruct* InOwner, FName InName, int32 InOffset, EPropertyFlags InFlags, UClass* InPropertyClass);

	std::string GetCPPType() const override;
	void InitializeValue(void* Dest) const override;
	// The path must be destroyed as an object, unlike the pointer kinds, whose DestroyValue is
	// empty.
	void DestroyValue(void* Dest) const override;
	void CopyCompleteValue(void* Dest, const void* Src) const override;
	bool Identical(const void* A, const void* B) const override;
	uint32 GetValueTypeHash(const void* Value) const override;
	UObject* GetObjectPropertyValue(const void* Value) const override;
	void SetObjectPropertyValue(void* Value, UObject* Object) const override;
	void ExportTextItem(std::string& Out, const void* Value) const override;
	bool ImportText(std::string_view Text, void* Value) const override;
};

// Derives from FProperty directly, not from FObjectPropertyBase, so code that handles object
// members through that base does not cover it, and its getter and setter are not virtual.
class FInterfaceProperty : public FProperty
{
public:
	FInterfaceProperty(UStruct* InOwner, FName InName, int32 InOffset, EPropertyFlags InFlags, UClass* InInterfaceClass);

	// When this is null there is no caster to use, so whatever is set is stored as empty.
	UClass* InterfaceClass;

	UObject* GetObjectPropertyValue(const void* Value) const;
	// Stores the object and its native interface side; an object without the interface is stored as null.
	void SetObjectPropertyValue(void* Value, UObject* Object) const;

	std::string GetCPPType() const override;
	void InitializeValue(void* Dest) const override;
	void DestroyValue(void*) const override {}
	void CopyCompleteValue(void* Dest, const void* Src) const override;
	bool Identical(const void* A, const void* B) const override;
	uint32 GetValueTypeHash(const void* Value) const override;
	bool ContainsObjectReference(bool = false) const override { return true; }
	// May rewrite the value: when the collector swaps the object, the native side is derived
	// again.
	void CollectReferences(void* Value, FReferenceCollector& Collector, const UObject* ReferencingObject) const override;
	void ExportTextItem(std::string& Out, const void* Value) const override;
	bool ImportText(std::string_view Text, void* Value) const override;
};
