/*
 * Assignment records an object's table index and serial number; Get looks the entry up again on
 * each call and checks serial and flags before giving out the object.
 */
#include "Platform/Object/Pointers/WeakObjectPtr.h"

#include "Platform/Object/Object.h"
#include "Platform/Object/ObjectArray.h"

FWeakObjectPtr& FWeakObjectPtr::operator=(const UObject* Object)
{
	if (Object == nullptr)
	{
		Reset();
		return *this;
	}
	ObjectIndex = Object->GetUniqueID();
	ObjectSerialNumber = Object->GetSerialNumber();
	return *this;
}

UObject* FWeakObjectPtr::Get(bool bEvenIfGarbage) const
{
	if (ObjectSerialNumber == 0)
	{
		return nullptr;
	}
	const FUObjectItem* Item = GetUObjectArray().IndexToItem(ObjectIndex);
	// A pointer with index 5 and serial 12 reads as null once slot 5 carries serial 13.
	if (Item == nullptr || Item->SerialNumber.load(std::memory_order_acquire) != ObjectSerialNumber)
	{
		return nullptr;
	}
	const EInternalObjectFlags Excluded =
		bEvenIfGarbage ? EInternalObjectFlags::Unreachable : EInternalObjectFlags::Unreachable | EInternalObjectFlags::Garbage;
	if (Item->HasAnyFlags(Excluded))
	{
		return nullptr;
	}
	return Item->Object.load(std::memory_order_acquire);
}

bool FWeakObjectPtr::IsStale(bool bIncludingGarbage) const
{
	// The flag is inverted: counting garbage as stale means asking Get to leave garbage out.
	return ObjectSerialNumber != 0 && Get(!bIncludingGarbage) == nullptr;
}
