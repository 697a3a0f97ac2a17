/*
 * Compares two property tables and writes one out as JSON. Marking changes the flags of this
 * collection's records and leaves the other collection alone; the records then write themselves
 * into the output.
 */
#include "Source/Brackenfold/Utils/BFPropertyCollection.h"

#include "Platform/Json/JsonObject.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/Object/Casts.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"

void FBFPropertyCollection::MarkDifferingValues(const FBFPropertyCollection& Other)
{
	for (FBFPropertyRecord& Record : Properties)
	{
		// A flag once set stays, so calls against several collections in turn add up their
		// differences.
		if ((Record.Flags & DifferingValueFlag) != 0)
		{
			continue;
		}
		// Records match by their names, not their values, so this finds the counterpart even when
		// its value differs.
		const FBFPropertyRecord* Same = Other.Properties.Find(Record);
		if (Same == nullptr)
		{
			continue;
		}
		const bool bBothNull = Record.Value == nullptr && Same->Value == nullptr;
		// Two null values are equal; a null against a value differs and is never dereferenced.
		const bool bEqual = bBothNull || (Record.Value != nullptr && Same->Value != nullptr && FJsonValue::CompareEqual(*Record.Value, *Same->Value));
		if (!bEqual)
		{
			Record.Flags |= DifferingValueFlag;
		}
	}
}

std::shared_ptr<FJsonObject> FBFPropertyCollection::ToJsonObject() const
{
	FJsonValueArrayType PrimaryObjects;
	for (const FBFPropertyOwner& Owner : Owners)
	{
		auto Entry = std::make_shared<FJsonObject>();
		Entry->SetStringField("Guid", UBFBaseDataObject::GetObjectIdSafe(Cast<UBFBaseDataObject>(Owner.Object.Get())).ToString());
		// The cast makes a key of -1 appear as 4294967295.
		Entry->SetNumberField("SourceKey", static_cast<uint32>(Owner.SourceKey));
		PrimaryObjects.push_back(std::make_shared<FJsonValueObject>(Entry));
	}
	FJsonValueArrayType Records;
	for (const FBFPropertyRecord& Record : Properties)
	{
		Records.push_back(std::make_shared<FJsonValueObject>(Record.ToJson()));
	}
	auto Json = std::make_shared<FJsonObject>();
	Json->SetStringField("Type", TypeName);
	Json->SetArrayField("PrimaryObjectSet", std::move(PrimaryObjects));
	Json->SetArrayField("PropertySet", std::move(Records));
	Json->SetNumberField("Source", Source);
	return Json;
}
