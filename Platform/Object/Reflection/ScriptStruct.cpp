/*
 * Carries out construction, copying, comparison, hashing and reference collection on raw struct
 * memory. The work goes to the native operations given to SetCppStructOps, which must be set
 * before any value is handled; equality and hashing fall back to the reflected properties when the
 * type has none of its own.
 */
#include "Platform/Object/Reflection/ScriptStruct.h"

#include "Platform/Core/Hash/TypeHash.h"
#include "Platform/Object/GC/ReferenceCollector.h"
#include "Platform/Object/Properties/Property.h"
#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(UScriptStruct, "/Script/CoreUObject")
{
}

UScriptStruct::UScriptStruct() = default;
UScriptStruct::~UScriptStruct() = default;

void UScriptStruct::SetCppStructOps(std::unique_ptr<ICppStructOps> Ops)
{
	// Read before the move, which leaves Ops null.
	SetPropertiesSize(Ops->GetSize(), Ops->GetAlignment());
	StructOps = std::move(Ops);
}

void UScriptStruct::InitializeStruct(void* Dest) const
{
	StructOps->Construct(Dest);
}

void UScriptStruct::DestroyStruct(void* Dest) const
{
	StructOps->Destruct(Dest);
}

void UScriptStruct::CopyScriptStruct(void* Dest, const void* Src) const
{
	StructOps->Copy(Dest, Src);
}

namespace
{
	template <typename VisitorType>
	bool AllProperties(const UStruct* Struct, VisitorType&& Visit)
	{
		// Visits the struct's own properties, then each base's, and stops at the first false.
		for (const UStruct* Current = Struct; Current; Current = Current->GetSuperStruct())
		{
			for (const FProperty* Property : Current->GetOwnProperties())
			{
				if (!Visit(Property))
				{
					return false;
				}
			}
		}
		return true;
	}
}

bool UScriptStruct::CompareScriptStruct(const void* A, const void* B) const
{
	if (StructOps->HasIdentical())
	{
		return StructOps->Identical(A, B);
	}
	// Ends at the first difference; a struct with no reflected properties compares equal.
	return AllProperties(this, [A, B](const FProperty* Property) {
		return Property->Identical(Property->ContainerPtrToValuePtr(A), Property->ContainerPtrToValuePtr(B));
	});
}

uint32 UScriptStruct::GetStructTypeHash(const void* Value) const
{
	if (StructOps->HasGetTypeHash())
	{
		return StructOps->GetStructTypeHash(Value);
	}
	// Starts at 0, which is also the result for a struct without properties.
	uint32 Hash = 0;
	AllProperties(this, [&Hash, Value](const FProperty* Property) {
		Hash = HashCombine(Hash, Property->GetValueTypeHash(Property->ContainerPtrToValuePtr(Value)));
		return true;
	});
	return Hash;
}

void UScriptStruct::CollectStructReferences(void* Data, FReferenceCollector& Collector, const UObject* ReferencingObject) const
{
	// The type's own report adds to the inherited collection and does not replace it.
	UStruct::CollectStructReferences(Data, Collector, ReferencingObject);
	if (StructOps->HasAddStructReferencedObjects())
	{
		StructOps->AddStructReferencedObjects(Data, Collector);
	}
}
